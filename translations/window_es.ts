<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConstructionPlayer</name>
    <message numerus="yes">
        <source>%Ln trazos por segundo</source>
        <translation>
            <numerusform>%Ln trazo por segundo</numerusform>
            <numerusform>%Ln trazos por segundo</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Autentifikazioa behar da</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Autentifikazioa behar da %1 %2 zerbitzarian erabiltzeko.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Autentifikazioa behar da %1 erabiltzeko.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Pasahitza:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Erabiltzaile izena:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ez da karpeta aurkitu.
Egiaztatu karpetaren izena zuzena dela.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ez da fitxategia aurkitu.
Egiaztatu fitxategiaren izena zuzena dela.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 badago lehendik.
Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Aukeratu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ezabatu</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Karpeta &amp;berria</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ireki</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Aldatu izena</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» idazketaren aurka babestuta dago.
Hala ere ezabatu nahi duzu?</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ziur «%1» ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Aldatu xehetasunen ikuspegira</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Aldatu zerrenda ikuspegira</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ezin izan da karpeta ezabatu.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Sortu karpeta berria</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Sortu karpeta berri bat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Xehetasunen ikuspegia</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Karpetak</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Karpeta:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fitxategiaren &amp;izena:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fitxategiak</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxategi mota:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Bilatu karpeta</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Aurrera</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Joan atzera</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Joan aurrera</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Joan karpeta gurasora</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zerrenda ikuspegia</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lekuen eta laster-marken zerrenda</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Begiratu hemen:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Karpeta berria</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ireki</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Karpeta gurasoa</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Azken lekuak</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kendu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gorde honela</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Erakutsi </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Erakutsi fitxategi &amp;ezkutuak</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Alboko barra</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Ordenagailua</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Aldatze data</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Nire ordenagailua</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Mota</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Ezkutatu xehetasunak…</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Erakutsi xehetasunak…</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Custom</source>
        <translation>Pertsonalizatua</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altuera:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Hazbeteak (in)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontala</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marjinak</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetroak (mm)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientazioa</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Orrialdearen diseinua</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Orrialdeen ordena:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Orrialdearen tamaina:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Orrialdeak orriko:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papera</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paperaren iturria:</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Puntu tipografikoak</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Bertikala</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Horizontala, alderantziz</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Bertikala, alderantziz</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Zabalera:</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>beheko marjina</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ezkerreko marjina</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>eskuineko marjina</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>goiko marjina</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ez</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bai</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortatu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplikatu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Baztertu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ez ikusi egin</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>E&amp;z guztiei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ireki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Berrezarri</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Berrezarri lehenetsiak</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gorde guztiak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Bai &amp;guztiei</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 badago lehendik.
Gainidatzi nahi duzu?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ez dago ondo idatzita. Bereizi orrialdeak eta tarteak «,» ikurrarekin, adierazi tarteak «-» ikurrarekin eta egiaztatu tarteak ez direla gainjartzen.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 karpeta bat da.
Aukeratu beste fitxategi izen bat.</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Aukerak &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Aukerak &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Inprimatu</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Orrialde guztiak</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Behetik gora, ezkerretik eskuinera</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Behetik gora, eskuinetik ezkerrera</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Bi aldeetako inprimatzearen gatazkak</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Orrialde bikoitiak</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ezin da %1 fitxategian idatzi.
Aukeratu beste fitxategi izen bat.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Orrialdeak gaizki adierazita</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Ezkerretik eskuinera, behetik gora</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Ezkerretik eskuinera, goitik behera</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fitxategi lokala</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Orrialde bakoitiak</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«Orrialdeak orriko» eta «Orrialde multzoa» aukerak ezin dira batera erabili.
Desaktibatu haietako bat.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Inprimatu fitxategi batean…</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Inprimatu fitxategi batean (PDF)</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Eskuinetik ezkerrera, behetik gora</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Eskuinetik ezkerrera, goitik behera</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>«Hemendik» balioa ezin da «Hona» balioa baino handiagoa izan.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Bi aldeetako inprimatzearen ezarpenetan gatazkak daude. Konpondu nahi dituzu?</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Goitik behera, ezkerretik eskuinera</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Goitik behera, eskuinetik ezkerrera</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Idatzi PDF fitxategia</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Aukera aurreratuen gatazkak</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Lanaren aukerak</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Orrialdearen konfigurazioko gatazkak</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Inprimagailuaren propietateak</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Orrialdearen konfigurazioko aukeretan gatazkak daude. Konpondu nahi dituzu?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Aukera aurreratu batzuetan gatazkak daude. Konpondu nahi dituzu?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Aurreratua</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Orrialdea</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Aukera batzuk gatazkan daude. Konpondu itzazu.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Collate</source>
        <translation>Ordenatu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolorea</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Kolore modua</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopiak</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopiak:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Uneko orrialdea</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Bi aldeetako inprimatzea</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gris eskala</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Alde luzetik koadernatuta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ez</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Irteerako ezarpenak</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Orrialde multzoa:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Orrialdeak</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Orrialde hauetatik:</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Inprimatu dena</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Inprimatzeko tartea</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Alderantziz</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Hautapena</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Alde laburretik koadernatuta</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Idatzi orrialdeak edo tarteak komaz bereizita. Tarte bat marratxo batez bereizitako bi zenbaki dira. Adibidez, 3,5-7,9 idatzita 3, 5, 6, 7 eta 9 orrialdeak inprimatzen dira.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>arte</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Izena:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Kokalekua:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Irteerako &amp;fitxategia:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propietateak</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aurrebista</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Inprimagailua</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Mota:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Aukera ezezagunak: %1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Aukera ezezaguna: «%1».</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[aukerak]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Aukerak:</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Erabilera: %1</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Ustekabeko balioa «%1» aukeraren ondoren.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Bertsioaren informazioa erakusten du.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentuak:</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Laguntza hau erakusten du.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Balioa falta da «%1» aukeraren ondoren.</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Korritu ezkerrera</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Korritu eskuinera</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Ezab</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Amaiera</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Sartu</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hasiera</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Txert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerra</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menua</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>OrrBehera</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>OrrGora</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Sartu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuina</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maius</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Zuriunea</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
</context>
</TS>

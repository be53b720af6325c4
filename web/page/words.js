// The page's own words, in the translations' context "Pagina"; lupdate reads
// this file with the core's sources, so they are translated as the program's
// other words are. The window's words (figures, level, construction) are
// looked up where they are, in their own contexts.
function pageWords() {
    return {
        //: The page's title in the browser's tab and when it is installed.
        title: qsTranslate("Pagina", "Morvela: fractales para aprender"),
        //: A button that makes the page fill the whole screen.
        fullScreen: qsTranslate("Pagina", "Pantalla completa"),
        //: Saves the figure as shown, as a PNG picture.
        savePng: qsTranslate("Pagina", "Descargar PNG"),
        //: Saves the figure as an SVG drawing, the same file the program writes.
        saveSvg: qsTranslate("Pagina", "Descargar SVG"),
        //: Closes the panel with the table of measures.
        close: qsTranslate("Pagina", "Cerrar"),
        zoomIn: qsTranslate("Pagina", "Acercar"),
        zoomOut: qsTranslate("Pagina", "Alejar"),
        //: Goes back from a zoomed view to the whole figure.
        wholeFigure: qsTranslate("Pagina", "Figura entera"),
        //: Pauses the construction that is being drawn.
        pause: qsTranslate("Pagina", "Pausa"),
        //: Under the page's download buttons: the desktop program saves the construction as an animated GIF, the page does not.
        noAnimation: qsTranslate("Pagina", "La animación de la construcción (GIF) solo la guarda el programa instalado."),
        //: Closes the worksheet's dialog without printing.
        cancel: qsTranslate("Pagina", "Cancelar"),
        //: A button that copies a link to what the page shows and shows it as a QR code, to open it on another screen.
        share: qsTranslate("Pagina", "Compartir"),
        //: Copies the link of "Compartir" again.
        copy: qsTranslate("Pagina", "Copiar el enlace"),
        //: Said once the link of "Compartir" has been copied.
        copied: qsTranslate("Pagina", "Enlace copiado: pégalo donde quieras abrir esta figura, o escanea el código."),
        //: Said when the browser did not let the page copy the link itself.
        copyByHand: qsTranslate("Pagina", "Copia el enlace de arriba: el navegador no dejó copiarlo desde aquí."),
        //: What a screen reader says of the QR code of "Compartir".
        qrCode: qsTranslate("Pagina", "Código QR del enlace"),
        //: What a screen reader says of the box holding the link of "Compartir".
        link: qsTranslate("Pagina", "Enlace a esta figura"),
        //: The credit line of the page, under the collection's name: name the language the explanations are in.
        credit: qsTranslate("Pagina", "Fractales para aprender, con sus explicaciones en español. Programa libre."),
    };
}

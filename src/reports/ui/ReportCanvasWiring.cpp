/*
 * Connects the shared report canvas to the desktop, the preview window and the printer through
 * stored functions. Nothing is opened or measured here; the folder function is moved in and not
 * called yet.
 */
#include "reports/ui/ReportCanvasWiring.h"

#include "foundation/DesktopOpen.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/TfrmPreview.h"

void PodlaczKanweRaportow(std::function<QString()> folder)
{
    ReportCanvas& kanwa = ReportCanvas::instance();
    kanwa.Uslugi.openFile = [](const QString& path) { orma::desktop::PokazUtworzonyPlik(path); };
    kanwa.Uslugi.showPreview = [](std::shared_ptr<const ReportDocument> document) {
        TfrmPreview::PokazDokument(std::move(document));
    };
    ReportCanvas::printerPageWidth = [] { return PrinterPageWidth(); };
    ReportCanvas::reportsFolder = std::move(folder);
}

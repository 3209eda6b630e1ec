#include "reports/ui/ReportWindows.h"

#include "reports/ReportCanvas.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TfrmPreview.h"

void InstallReportWindows(QWidget* mainWindow)
{
    if (!TFormDostep::instance())
        new TFormDostep(mainWindow);
    if (!TfrmPreview::instance())
        new TfrmPreview(mainWindow);
    if (!TFormGenerujRaportPostep::instance())
        new TFormGenerujRaportPostep(mainWindow);
    ReportCanvas::showPreview = [](std::shared_ptr<const ReportDocument> document) {
        TfrmPreview::PokazDokument(std::move(document));
    };
}

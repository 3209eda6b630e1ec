/*
 * Gives the report windows their common ground: the open database, the default printer's printable
 * width, and four windows made under the main window, each skipped when its instance() already
 * exists.
 */
#include "reports/ui/ReportWindows.h"

#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"

#include <QPrinter>
#include <QPrinterInfo>
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "reports/ui/TfrmPreview.h"

KVBaza* OtwartaBaza()
{
    return gBaza;
}

int PrinterPageWidth()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return 0;
    QPrinter printer(info, QPrinter::HighResolution);
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    // Points are 1/72 inch, so a printable width of 540 points gives 540 * 96 / 72 = 720 pixels;
    // the cast drops any fraction.
    return static_cast<int>(paint.width() * 96 / 72);
}

void InstallReportWindows(QWidget* mainWindow)
{
    if (!TFormDostep::instance())
        new TFormDostep(mainWindow);
    if (!TfrmPreview::instance())
        new TfrmPreview(mainWindow);
    if (!TFormGenerujRaportPostep::instance())
        new TFormGenerujRaportPostep(mainWindow);
    if (!TFormRaportSzczegoly::instance())
        new TFormRaportSzczegoly(mainWindow);
}

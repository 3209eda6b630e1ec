#pragma once

#include <functional>
#include <memory>

#include "foundation/ui/ProgramWindow.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class PreviewPages;

// "Podgląd wydruku": shows a report page by page, zooms, prints all pages or
// the current one, asks its caller for another printer, and saves the report
// as PDF or RTF (".doc" receives RTF too).
class TfrmPreview : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TfrmPreview(QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // The one preview of the run, made at start (null before).
    static TfrmPreview* instance();

    // Fields set by callers before showing.
    std::shared_ptr<const ReportDocument> DokumentZrodlowy;
    QString NaglowekStrony;
    QString StopkaStrony;
    QString JezykDokumentu;
    bool ZmianaDrukarki = false;
    int Tag = 0; // 0 before the first preview of the run, 20 after

    // Paginates the document and shows its first page.
    void UstawDokument(std::shared_ptr<const ReportDocument> document);
    // Shows the canvas modally with the canvas's texts; runs the printer set-up
    // and shows it again while the user asks for another printer.
    static void PokazDokument(std::shared_ptr<const ReportDocument> document, const QString& caption = {});

    void Button1Click(bool focus = true); // first page
    void Button2Click();                  // previous
    void Button3Click();                  // next
    void Button4Click();                  // last
    void Button5Click();                  // print all
    void Button6Click();                  // print the current page
    void Button7Click();                  // save as PDF, RTF or DOC
    void SpeedButton1Click();             // another printer
    void ApplyZoomText();
    void rvppZoomChanged();

    // Saves under path by its extension; false (after telling the user) when
    // it is neither RTF, DOC nor PDF or cannot be written. Opens the file.
    bool ZapiszJako(const QString& path);
    // Writes the document as PDF; false (after telling the user, nothing
    // opened) when the file cannot be written.
    bool SaveAsPdf(const QString& fileName, bool openAfter);
    // Renders a chapter file of the family chronicle as a PDF; a failure is
    // told with the PDF's path and returns false (the chronicle goes on).
    bool SaveRvfAsPdf(const QString& pdfPath, const QString& rvfPath, bool openAfter, int chapter, bool withFooter,
                      const QString& footerPrefix, const QString& headerText, int leftMarginMm, int rightMarginMm,
                      bool headerCentred, bool labelCentred);
    // Prints pages [from, to] (0-based; -1 the last) on a printer.
    bool Drukuj(QPrinter& printer, int from = 0, int to = -1);

    ReportPageTexts pageTexts() const;

    // Asks for the file name of Button7Click; tests replace it.
    std::function<QString()> chooseSaveFile;

    QLabel* Label1 = nullptr;
    QLabel* LabelKom = nullptr;
    QComboBox* cmb = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    PreviewPages* rvpp = nullptr;

    void FormActivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshLabel();
    std::shared_ptr<ReportLayout> m_layout;
};

/*
 * Ties the group-photo tab's HTML, PDF, A4, JPEG and print-preview style buttons to the output
 * commands, and offers the same kinds of output to the photo editor. The tab's buttons go through
 * the host and the database, whereas the editor's services get the photo object itself and so
 * write what is being edited.
 */
#include "commands/ui/GroupPhotoOutputButtons.h"

#include "commands/GroupPhotoOutputCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "foundation/ProgramState.h"
#include "media/GroupPhotoOutput.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QAbstractButton>
#include <QFileDialog>

using namespace orma::commands;

void PodlaczWyjsciaZdjecGrupowych(MainWindowCommands& polecenia)
{
    CommandHost& host = polecenia.Host();
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };

    // The last argument tells the two uses of the page apart: 1 for the preview, 2 for the export
    // to a file.
    polecenia.NaPrzycisk(QStringLiteral("PodgladHTML"), [&host, baza] { BitBtnHTMLClick(baza(), host, 1); });
    polecenia.NaPrzycisk(QStringLiteral("EksportHTML"), [&host, baza] { BitBtnHTMLClick(baza(), host, 2); });
    // "Zapisz do pliku" saves the page where the user chooses, as "Eksport HTML".
    polecenia.NaPrzycisk(QStringLiteral("ZapiszDoPliku"), [&host, baza] { BitBtnHTMLClick(baza(), host, 2); });
    polecenia.NaPrzycisk(QStringLiteral("EksportPDF"), [&host, baza] { BitBtnEksprtZGPDFClick(baza(), host); });
    // Button name and layout tag side by side: one command serves all six buttons, and the tag
    // decides the output. A new layout button needs a row here.
    static const std::pair<const char*, int> a4[] = {
        {"PDFA4Pionowy", UkladZdjecia::Pionowy},     {"PDFA4Pionowy12", UkladZdjecia::PionowyPolowa},
        {"PDFA4Poziomy", UkladZdjecia::Poziomy},     {"PDFA4Auto", UkladZdjecia::Auto},
        {"PDFOpisZdjecia", UkladZdjecia::TylkoOpis}, {"JPEGZdjecie", UkladZdjecia::Jpeg}};
    for (const auto& przycisk : a4) {
        // Copied into a local so that the lambda keeps its own value after the loop has moved on.
        const int tag = przycisk.second;
        polecenia.NaPrzycisk(QLatin1String(przycisk.first),
                             [&host, baza, tag] { BitBtnPDFA41Click(baza(), host, tag); });
    }
    polecenia.NaPrzycisk(QStringLiteral("BitBtn3"), [&host, baza] { Podgld1Click(baza(), host); });
    if (WersjaPrzegladarki()) {
        for (const char* nazwa : {"BitBtn3", "ZapiszDoPliku"})
            if (QAbstractButton* b = polecenia.Okno().Przycisk(QLatin1String(nazwa)))
                b->hide();
    }
}

GroupPhotoEditorServices UslugiWyjscOknaZdjeciaGrupowego()
{
    GroupPhotoEditorServices u;
    u.zapiszHtml = [](QWidget* okno, ZG_Zdjecie& z, const QString& plik) {
        // A given file name is used as it is, with no dialog. An empty one leads to the branch
        // that asks.
        if (!plik.isEmpty()) {
            SaveHtml(z, plik);
            return;
        }
        // The saving code proposes the name and the filter, and this callback does the asking. On
        // cancel Qt returns an empty name, which goes back to ZapiszStroneZdjecia.
        ZapiszStroneZdjecia(z, true, [okno](const QString& proponowany, const QString& filtr) {
            return QFileDialog::getSaveFileName(okno, QString(), proponowany, filtr);
        });
    };
    u.zapiszPdf = [](QWidget*, ZG_Zdjecie& z) { ZapiszZdjeciePdf(z); };
    u.zapiszA4 = [](QWidget*, ZG_Zdjecie& z, int tag) { ZapiszZdjecieA4(z, tag); };
    return u;
}

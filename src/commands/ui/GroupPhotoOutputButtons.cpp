#include "commands/ui/GroupPhotoOutputButtons.h"

#include "commands/GroupPhotoOutputCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "foundation/ProgramState.h"
#include "media/GroupPhotoOutput.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QAbstractButton>

using namespace orma::commands;

void PodlaczWyjsciaZdjecGrupowych(MainWindowCommands& polecenia)
{
    CommandHost& host = polecenia.Host();
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };

    polecenia.NaPrzycisk(QStringLiteral("PodgladHTML"), [&host, baza] { BitBtnHTMLClick(baza(), host, 1); });
    polecenia.NaPrzycisk(QStringLiteral("EksportHTML"), [&host, baza] { BitBtnHTMLClick(baza(), host, 2); });
    // "Zapisz do pliku" saves the page where the user chooses, as "Eksport HTML".
    polecenia.NaPrzycisk(QStringLiteral("ZapiszDoPliku"), [&host, baza] { BitBtnHTMLClick(baza(), host, 2); });
    polecenia.NaPrzycisk(QStringLiteral("EksportPDF"), [&host, baza] { BitBtnEksprtZGPDFClick(baza(), host); });
    static const std::pair<const char*, int> a4[] = {
        {"PDFA4Pionowy", UkladZdjecia::Pionowy},     {"PDFA4Pionowy12", UkladZdjecia::PionowyPolowa},
        {"PDFA4Poziomy", UkladZdjecia::Poziomy},     {"PDFA4Auto", UkladZdjecia::Auto},
        {"PDFOpisZdjecia", UkladZdjecia::TylkoOpis}, {"JPEGZdjecie", UkladZdjecia::Jpeg}};
    for (const auto& przycisk : a4) {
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

#include "commands/ui/RecordTabCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QTableView>

#include "commands/PersonCommands.h"
#include "commands/SourceCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// Enter on a list runs its edit command (a double click has its own signal).
class KlawiszEnter : public QObject
{
public:
    KlawiszEnter(QObject* parent, std::function<void()> polecenie)
        : QObject(parent)
        , m_polecenie(std::move(polecenie))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_polecenie();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_polecenie;
};

void naEnter(QAbstractItemView* lista, std::function<void()> polecenie)
{
    if (lista)
        lista->installEventFilter(new KlawiszEnter(lista, std::move(polecenie)));
}

void naPodwojnyKlik(MainWindowCommands& p, QAbstractItemView* lista, std::function<void()> polecenie)
{
    if (lista)
        QObject::connect(lista, &QAbstractItemView::doubleClicked, &p, [polecenie = std::move(polecenie)] {
            polecenie();
        });
}

// A button of the window as the user would press it: nothing while it is
// hidden or disabled.
bool kliknij(TFormSlownikDrzew& okno, const char* nazwa)
{
    QAbstractButton* b = okno.Przycisk(QLatin1String(nazwa));
    if (!b || !b->isEnabled() || b->isHidden())
        return false;
    b->click();
    return true;
}

} // namespace

void PodlaczOsobyIZwiazki(MainWindowCommands& p)
{
    TFormSlownikDrzew& okno = p.Okno();
    CommandHost& h = p.Host();
    auto naPrzycisk = [&p, &h](const char* nazwa, void (*polecenie)(KVBaza&, CommandHost&)) {
        p.NaPrzycisk(QLatin1String(nazwa), [&h, polecenie] { polecenie(ProgramDatabase(), h); });
    };
    p.NaPrzycisk(QStringLiteral("BitBtnNowaOsoba"), [&h] { BitBtnNowaOsobaClick(ProgramDatabase(), h); });
    const auto edytujOsobe = [&h] { BitBtnEdytujDaneOsobyClick(ProgramDatabase(), h); };
    p.NaPrzycisk(QStringLiteral("BitBtnEdytujDaneOsoby"), edytujOsobe);
    p.NaPrzycisk(QStringLiteral("BitBtnZwiazkiOsoby"), [&h] { edytujDane(ProgramDatabase(), h); });
    naPrzycisk("BitBtnRodziceOsoby", BitBtnRodziceOsobyClick);
    p.NaPrzycisk(QStringLiteral("BitBtnKopiaDanych"), [&h] { BitBtnKopiaDanychClick(ProgramDatabase(), h); });
    p.NaPrzycisk(QStringLiteral("BitBtnUsunOsobe"), [&h] { BitBtnUsunOsobeClick(ProgramDatabase(), h); });
    naPodwojnyKlik(p, okno.ListaWgIndeksu(ListaRodzaj::Osoby), edytujOsobe);
    naEnter(okno.ListaWgIndeksu(ListaRodzaj::Osoby), edytujOsobe);
    p.NaDodaj(ListaRodzaj::Osoby, [&h] {
        BitBtnNowaOsobaClick(ProgramDatabase(), h);
        return true;
    });
    p.NaUsun(ListaRodzaj::Osoby, [&h] {
        BitBtnUsunOsobeClick(ProgramDatabase(), h);
        return true;
    });

    const auto edytujZwiazek = [&h] { BitBtnEdytujDaneZwiazkuClick(ProgramDatabase(), h); };
    p.NaPrzycisk(QStringLiteral("BitBtnEdytujDaneZwiazku"), edytujZwiazek);
    naPrzycisk("BitBtnZwiazkiMeza", BitBtnZwiazkiMezaClick);
    naPrzycisk("BitBtnZwiazkiZony", BitBtnZwiazkiZonyClick);
    naPrzycisk("BitBtnDaneMeza", DaneMeza);
    naPrzycisk("BitBtnDaneZony", DaneZony);
    p.NaPrzycisk(QStringLiteral("BitBtnUsunZwiazek"), [&h] { BitBtnUsunZwiazekClick(ProgramDatabase(), h); });
    naPodwojnyKlik(p, okno.ListaWgIndeksu(ListaRodzaj::Zwiazki), edytujZwiazek);
    naEnter(okno.ListaWgIndeksu(ListaRodzaj::Zwiazki), edytujZwiazek);
    p.NaUsun(ListaRodzaj::Zwiazki, [&h] {
        BitBtnUsunZwiazekClick(ProgramDatabase(), h);
        return true;
    });
    p.NaPozycjiListy(QStringLiteral("Zamień miejscami   [Maż <--> Żona]"),
                     [&h](int, int) { Zamieosobymiejscami1Click(ProgramDatabase(), h); });
}

void PodlaczZrodlaIMiejsca(MainWindowCommands& p)
{
    TFormSlownikDrzew& okno = p.Okno();
    CommandHost& h = p.Host();
    auto naPrzycisk = [&p, &h](const char* nazwa, void (*polecenie)(KVBaza&, CommandHost&)) {
        p.NaPrzycisk(QLatin1String(nazwa), [&h, polecenie] { polecenie(ProgramDatabase(), h); });
    };
    // Adding and editing a source or a place are the buttons' own (the
    // record editors' openers); the keys press those buttons.
    p.NaDodaj(ListaRodzaj::Zrodla, [&okno] { return kliknij(okno, "Dodajzrodlo"); });
    naEnter(okno.ListaWgIndeksu(ListaRodzaj::Zrodla), [&okno] { kliknij(okno, "edytujZrodlo"); });
    p.NaPrzycisk(QStringLiteral("KopiaZrodla"), [&h] { KopiaZrodla(ProgramDatabase(), h); });
    p.NaPrzycisk(QStringLiteral("BitBtnUsunZrodlo"), [&h] { BitBtnUsunZrodloClick(ProgramDatabase(), h); });
    p.NaUsun(ListaRodzaj::Zrodla, [&h] {
        BitBtnUsunZrodloClick(ProgramDatabase(), h);
        return true;
    });
    for (const auto& [nazwa, tag] : {std::pair{"ButtonDolaczOsobeDoZrodla", 1}, std::pair{"ButtonDolaczZwiazekDoZrodla", 2}})
        p.NaPrzycisk(QLatin1String(nazwa), [&h, tag = tag] { ButtonDolaczOsobeDoZrodlaClick(ProgramDatabase(), h, tag); });
    p.NaPrzycisk(QStringLiteral("ButtonOdwolanieEdit"), [&h] { EdycjaOdwolania(ProgramDatabase(), h); });
    p.NaPrzycisk(QStringLiteral("ButtonOdwolanieUsun"), [&h] { ButtonOdwolanieUsunClick(ProgramDatabase(), h); });
    naPrzycisk("ButtonDaneOdwolanie", ListViewOdwolaniaZrodlaDblClick);
    naPrzycisk("ButtonEdytujZrodlo", ButtonEdytujZrodloClick);
    for (const auto& [nazwa, numer] : {std::pair{"ButtonPokazSkan", 1}, std::pair{"ButtonPokazSkan2", 2}})
        p.NaPrzycisk(QLatin1String(nazwa), [&h, numer = numer] { ButtonPokazSkanClick(ProgramDatabase(), h, numer); });
    naPodwojnyKlik(p, okno.ListaOdwolan(), [&h] { Odwolaniepokazdoubleclick(ProgramDatabase(), h); });

    p.NaDodaj(ListaRodzaj::Miejsca, [&okno] { return kliknij(okno, "MiejsceDodaj"); });
    naEnter(okno.ListaWgIndeksu(ListaRodzaj::Miejsca), [&okno] { kliknij(okno, "BitBtnMSCEdytuj"); });
    p.NaPrzycisk(QStringLiteral("BitBtnMSCUsun"), [&h] { BitBtnMSCUsunClick(ProgramDatabase(), h); });
    p.NaUsun(ListaRodzaj::Miejsca, [&h] {
        BitBtnMSCUsunClick(ProgramDatabase(), h);
        return true;
    });
    naPodwojnyKlik(p, okno.UzyciaMiejsca(), [&h] { ListViewMSCDotyczyDblClick(ProgramDatabase(), h); });
    if (QAction* a = okno.Akcja(QStringLiteral("Usuń wszystkie odwołania do wybranego miejsca ...")))
        if (!WersjaPrzegladarki()) {
            a->setEnabled(true);
            QObject::connect(a, &QAction::triggered, &p,
                             [&h] { Usuwszystkieodwoaniadowybranegomiejsca1Click(ProgramDatabase(), h); });
        }
}

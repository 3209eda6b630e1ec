#include "commands/PersonTreeCommands.h"

#include <QFileInfo>

#include "chart/TWidokChart.h"
#include "chart/KVDrzewo.h"
#include "commands/CommandHost.h"
#include "commands/TreeViewCommands.h"
#include "datafile/FamilyLinks.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"

namespace orma::commands {

namespace {

// A count in parentheses; a sum counts only when every part is known, so an
// unknown part (-1) shows "?" instead of a sum one too small.
QString liczba(std::initializer_list<int> czesci)
{
    int suma = 0;
    for (const int c : czesci) {
        if (c < 0)
            return QStringLiteral(" (?)");
        suma += c;
    }
    return QStringLiteral(" (") + QString::number(suma) + QLatin1Char(')');
}

} // namespace

QList<PozycjaMenuDrzewa> PozycjeMenuDrzewa(const KVBaza& baza, const TDaneOsoby& osoba)
{
    const int a = osoba.LiczbaPrzodkow;
    const int d = osoba.LiczbaPotomkow;
    const int s = GetLiczbaRodzenstwa(baza, &osoba);
    return {
        {DrzewoPotomkow, GetTekst(209) + liczba({d})},
        {DrzewoPrzodkow, GetTekst(208) + liczba({a})},
        {DrzewoPrzodkowIPotomkow, GetTekst(287) + liczba({a, d})},
        {DrzewoWachlarz, GetTekst(208) + QLatin1Char(' ') + GetTekst(289) + liczba({a})},
        {DrzewoRodzenstwo, GetTekst(208) + QLatin1Char(' ') + GetTekst(1700) + liczba({s, a})},
        {DrzewoAllInOne, QStringLiteral("All - In - One")},
    };
}

bool CzyJestGraphviz()
{
    const QFileInfo plik(SciezkaGraphviz);
    return !SciezkaGraphviz.isEmpty() && plik.isFile() && plik.isExecutable();
}

QString NazwaDrzewa(int typ, TDaneOsoby* osoba)
{
    QString nazwa;
    switch (typ) {
    case 1:
        nazwa = GetTekst(209);
        break;
    case 2:
        nazwa = GetTekst(208);
        break;
    case 3:
        nazwa = GetTekst(287);
        break;
    case 4:
        nazwa = GetTekst(208) + QStringLiteral(" [") + GetTekst(627) + QLatin1Char(']');
        break;
    case 5:
        nazwa = GetTekst(209) + QStringLiteral(" [") + GetTekst(628) + QLatin1Char(']');
        break;
    case 6:
        nazwa = GetTekst(208) + QStringLiteral(" [") + GetTekst(628) + QLatin1Char(']');
        break;
    case 7:
        nazwa = GetTekst(1800);
        break;
    default:
        break;
    }
    if (osoba) {
        KV_OpisOsoby opis;
        opis.InitByType(1);
        nazwa += QStringLiteral(": ") + osoba->GetDisplayName(opis);
    }
    return nazwa;
}

TWidok& WidokWzorcowy(KVBaza& baza)
{
    if (TWidok* wzor = baza.FindWidok(TWidok::IdDomyslny))
        return *wzor;
    // Kept in the list of views, never shown there, and no change the user
    // has to save: it is written with the other views at the next save.
    auto nowy = std::make_unique<TWidok>();
    nowy->ID = TWidok::IdDomyslny;
    return *baza.Widoki.Append(std::move(nowy));
}

std::unique_ptr<TWidokChart> ZbudujDrzewoOsoby(KVBaza& baza, int rodzaj, int idOsoby)
{
    auto w = KopiaRoboczaWidoku(WidokWzorcowy(baza), baza);
    TWidok& v = w->Widok;
    TUstawiniaWidoku& u = v.Ustawienia;
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    v.cIdOsoby = osoba ? idOsoby : -1;
    u.Tryb = rodzaj;
    v.TypZob = 1;
    int typNazwy = rodzaj;
    const auto bezKrewnych = [&u](int rodzenstwo) {
        u.RodzOsoby = rodzenstwo;
        u.RodzWsp = 0;
        u.PokazWspOsoby = 0;
        u.TrybDolaczWspl = 0;
        u.PokazPotomkiNaWidoku = 0;
    };
    switch (rodzaj) {
    case DrzewoWachlarz:
        u.Tryb = 4;
        bezKrewnych(0);
        // The fan always takes the default parameter set.
        u.IDZestaw = -1;
        typNazwy = 4;
        break;
    case DrzewoRodzenstwo:
        u.Tryb = 3;
        bezKrewnych(1);
        typNazwy = 3;
        break;
    case DrzewoAllInOne:
        u.Tryb = 5;
        typNazwy = 7;
        break;
    default:
        break;
    }
    PrzygotujWidok(*w);
    v.Nazwa = NazwaDrzewa(typNazwy, osoba);
    return w;
}

void PokazDrzewo(KVBaza& baza, CommandHost& host, int przycisk)
{
    int id = -1;
    if (przycisk == 0) {
        const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Osoby);
        if (!ids.isEmpty() && baza.FindOsoba(ids.first()))
            id = ids.first();
    } else {
        const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Zwiazki);
        if (const TRodzina* z = ids.isEmpty() ? nullptr : baza.FindZwiazek(ids.first())) {
            const int malzonek = przycisk == 2 ? z->Zona : z->Maz;
            if (malzonek != -1 && baza.FindOsoba(malzonek))
                id = malzonek;
        }
    }
    if (id == -1) {
        orma::showMessage(GetTekst(przycisk == 0 ? 609 : 610));
        return;
    }
    host.UstawWybranyWidokDrzewa(0);
    host.UstawMenuWidokuZEdytora(false);
    host.UstawIdOsobyPolecenia(id);
    host.PokazMenuRodzajowDrzewa(przycisk, id);
}

void Drzewoprzodkwipotomkw1Click(KVBaza& baza, CommandHost& host, int tag, int idOsobyPulpitu)
{
    if (host.MenuWidokuZEdytora()) {
        // The editor closes first; its follow-up builds the tree afterwards.
        host.UstawWybranyWidokDrzewa(tag);
        host.UstawMenuWidokuZEdytora(false);
        host.ZamknijEdytorOsobyDlaDrzewa();
        return;
    }
    int rodzaj = tag;
    int osoba = host.IdOsobyPolecenia();
    const bool zPulpitu = rodzaj > 9;
    if (zPulpitu) {
        osoba = idOsobyPulpitu;
        rodzaj -= 10;
    }
    auto w = ZbudujDrzewoOsoby(baza, rodzaj, osoba);
    host.PokazWidokDrzewa(*w);
    w.reset();
    // A view the tree window stored as a new one is already listed: the
    // window refreshes the Trees list on it when it saves.
    host.UstawTytulOkna();
    if (zPulpitu)
        host.GenerujPulpit();
}

} // namespace orma::commands

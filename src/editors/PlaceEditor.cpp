#include "editors/PlaceEditor.h"

#include "datafile/EditorLookups.h"
#include "datafile/ZdjeciaOwners.h"
#include "editors/Coordinates.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/TMiejsce.h"
#include "model/TextOrder.h"

#include <QCoreApplication>

namespace {

QString& pole(TMiejsce& m, PlaceEditor::Pole p)
{
    switch (p) {
    case PlaceEditor::Nazwa:
        return m.Nazwa;
    case PlaceEditor::Kategoria:
        return m.Kategoria;
    case PlaceEditor::Miejscowosc:
        return m.Miejscowosc;
    case PlaceEditor::Ulica:
        return m.Ulica;
    case PlaceEditor::Numer:
        return m.Numer;
    case PlaceEditor::Kod:
        return m.Kod;
    case PlaceEditor::Poczta:
        return m.Poczta;
    case PlaceEditor::Wojewodztwo:
        return m.Wojewodztwo;
    case PlaceEditor::Panstwo:
        return m.Panstwo;
    case PlaceEditor::Parafia:
        return m.Parafia;
    case PlaceEditor::Szerokosc:
        return m.Szerokosc;
    case PlaceEditor::Dlugosc:
        return m.Dlugosc;
    default:
        return m.Opis;
    }
}

// Field ids of the place catalogue for the address lists.
int idPola(PlaceEditor::Pole p)
{
    switch (p) {
    case PlaceEditor::Ulica:
        return 20;
    case PlaceEditor::Miejscowosc:
        return 25;
    case PlaceEditor::Kod:
        return 30;
    case PlaceEditor::Poczta:
        return 32;
    case PlaceEditor::Wojewodztwo:
        return 35;
    case PlaceEditor::Panstwo:
        return 40;
    default:
        return 42;
    }
}

bool wZakresie(const QString& tekst, double granica)
{
    if (tekst.isEmpty())
        return true;
    const std::optional<double> v = CzytajWspolrzedna(tekst);
    return v && *v >= -granica && *v <= granica;
}

} // namespace

const QStringList& PlaceEditor::Kategorie()
{
    static const QStringList lista = {QCoreApplication::translate("TFormMiejsceEdycja", "Cmentarz"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Dom"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Gospodarstwo"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Jednostka Wojskowa"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Kościół"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Miejscowość"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Obiekt Wyznaniowy"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Obóz Koncentracyjny"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Organ Adminstracyjny"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Ośrodek Edukacyjny"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Pole Bitwy"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Synagoga"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Szkoła"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Szpital"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Sąd"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Świątynia"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Uniwersytet"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Urząd Miejski"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Zakład Karny"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Zakład Zdrowotny"),
                                      QCoreApplication::translate("TFormMiejsceEdycja", "Inne")};
    return lista;
}

QStringList PlaceEditor::ListaAdresowa(const KVBaza& baza, Pole p)
{
    SortedStringList lista;
    CollectFieldValues(baza, idPola(p), lista, true, ZbieranieRodzaj::Miejsca);
    return lista.Items();
}

PlaceEditor::Pola PlaceEditor::PolaMiejsca(const TMiejsce& miejsce)
{
    Pola pola;
    TMiejsce& m = const_cast<TMiejsce&>(miejsce); // read only
    for (int i = 0; i < LiczbaPol; ++i)
        pola[i] = pole(m, static_cast<Pole>(i));
    pola[Opis] = WithCrLfLineBreaks(pola[Opis]);
    return pola;
}

QString PlaceEditor::Tytul(const TMiejsce& miejsce)
{
    return GetTekst(210) + QStringLiteral(" [") + miejsce.Nazwa + QLatin1Char(']');
}

QString PlaceEditor::PodpisMultimediow(const TMiejsce& miejsce)
{
    const QString podpis = QCoreApplication::translate("TFormMiejsceEdycja", "&Multimedia");
    const int n = static_cast<int>(miejsce.Zdjecia.size());
    return n > 0 ? podpis + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : podpis;
}

QString PlaceEditor::PodpisMonografii(const KVBaza& baza, const TMiejsce& miejsce)
{
    return baza.HasMonografia(miejsce.ID) ? GetTekst(293) : QStringLiteral("&") + GetTekst(294);
}

void PlaceEditor::EdytujMiejsce(const KVBaza& baza, TMiejsce* miejsce, int indeks, bool swieze)
{
    Miejsce = miejsce;
    ZmienionoMultimedia = false;
    Szkielet.Rodzaj = RodzajMiejsca;
    Szkielet.Przegladarka = WersjaPrzegladarki();
    Szkielet.Zaladowano(swieze);
    Szkielet.UstawSasiadow(indeks, [&baza](int pozycja) {
        const TMiejsce* m = baza.GetMiejsceItem(pozycja, true);
        return m ? m->ID : -1;
    });
}

bool PlaceEditor::Zapisz(KVBaza& baza, const Pola& pola, int* bledne)
{
    if (!Miejsce || Szkielet.Przegladarka || !Szkielet.Zmieniono)
        return false;
    const auto blad = [bledne](int tekst, Pole p) {
        orma::showMessage(GetTekst(tekst));
        if (bledne)
            *bledne = p;
        return false;
    };
    const QString& nazwa = pola[Nazwa];
    if (nazwa.isEmpty())
        return blad(552, Nazwa);
    if (!wZakresie(pola[Szerokosc], 90.0))
        return blad(562, Szerokosc);
    if (!wZakresie(pola[Dlugosc], 180.0))
        return blad(563, Dlugosc);
    if (const TMiejsce* inny = baza.FindMiejsceByName(nazwa); inny && inny->ID != Miejsce->ID)
        return blad(553, Nazwa);
    const QString stara = Miejsce->Nazwa;
    if (Miejsce->ID != -1 && !stara.isEmpty() && stara != nazwa) {
        if (!orma::askTakNie(GetTekst(561)))
            return false;
        baza.RenameMiejsce(stara, nazwa);
    }
    for (int i = 0; i < LiczbaPol; ++i)
        pole(*Miejsce, static_cast<Pole>(i)) = pola[i];
    Szkielet.Zapisano();
    baza.MarkModified();
    return true;
}

void PlaceEditor::PoZmianieMultimediow()
{
    ZmienionoMultimedia = true;
    Szkielet.ZapisanoDane = true;
}

void PlaceEditor::UaktualnijWlasciciela(KVBaza& baza) const
{
    if (Miejsce && !Szkielet.Przegladarka)
        UpdateZdjeciaOwner(baza, WlascicielMiejsce, Miejsce->ID, Miejsce->Nazwa, Miejsce->Zdjecia,
                           Miejsce->IdZdjecieDom);
}

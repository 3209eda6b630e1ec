#include "editors/SourceEditor.h"

#include "datafile/EditorLookups.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/TextOrder.h"
#include "model/TZrodlo.h"

#include <QCoreApplication>

namespace {

constexpr int RodzajZrodla = 6;

QString& pole(TZrodlo& z, SourceEditor::Pole p)
{
    switch (p) {
    case SourceEditor::Typ:
        return z.Typ;
    case SourceEditor::Nazwa:
        return z.Nazwa;
    case SourceEditor::Tytul:
        return z.Tytul;
    case SourceEditor::Numer:
        return z.Numer;
    case SourceEditor::ZespolKod:
        return z.ZespolKod;
    case SourceEditor::ZespolNazwa:
        return z.ZespolNazwa;
    case SourceEditor::Miejsce:
        return z.Miejsce;
    case SourceEditor::MiejsceAdres:
        return z.MiejsceAdres;
    case SourceEditor::Autor:
        return z.Autor;
    case SourceEditor::Publikacja:
        return z.Publikacja;
    case SourceEditor::Tekst:
        return z.Tekst;
    default:
        return z.Uwagi;
    }
}

} // namespace

const QStringList& SourceEditor::Typy()
{
    static const QStringList lista = {QCoreApplication::translate("TFormZrodlo", "akt prawny"),
                                      QCoreApplication::translate("TFormZrodlo", "czasopismo"),
                                      QCoreApplication::translate("TFormZrodlo", "dokument elektroniczny"),
                                      QCoreApplication::translate("TFormZrodlo", "film"),
                                      QCoreApplication::translate("TFormZrodlo", "fiszka"),
                                      QCoreApplication::translate("TFormZrodlo", "książka"),
                                      QCoreApplication::translate("TFormZrodlo", "magazyn"),
                                      QCoreApplication::translate("TFormZrodlo", "manuskrypt"),
                                      QCoreApplication::translate("TFormZrodlo", "mapa"),
                                      QCoreApplication::translate("TFormZrodlo", "nagranie dźwiękowe"),
                                      QCoreApplication::translate("TFormZrodlo", "płyta nagrobna"),
                                      QCoreApplication::translate("TFormZrodlo", "zdjęcie"),
                                      QCoreApplication::translate("TFormZrodlo", "inne")};
    return lista;
}

QStringList SourceEditor::ListaArchiwum(const KVBaza& baza, Pole p)
{
    const int fieldId = p == ZespolNazwa ? 42 : p == Miejsce ? 44 : 46;
    SortedStringList lista;
    CollectFieldValues(baza, fieldId, lista, true, ZbieranieRodzaj::Zrodla);
    return lista.Items();
}

SourceEditor::Pola SourceEditor::PolaZrodla(const TZrodlo& zrodlo)
{
    Pola pola;
    TZrodlo& z = const_cast<TZrodlo&>(zrodlo); // read only
    for (int i = 0; i < LiczbaPol; ++i)
        pola[i] = pole(z, static_cast<Pole>(i));
    pola[Tekst] = WithCrLfLineBreaks(pola[Tekst]);
    pola[Uwagi] = WithCrLfLineBreaks(pola[Uwagi]);
    return pola;
}

QString SourceEditor::PodpisMultimediow(const TZrodlo& zrodlo)
{
    const QString podpis = QCoreApplication::translate("TFormZrodlo", "&Multimedia");
    const int n = static_cast<int>(zrodlo.Zdjecia.size());
    return n > 0 ? podpis + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : podpis;
}

void SourceEditor::ShowZrodlo(const KVBaza& baza, TZrodlo* zrodlo, int indeks, bool swieze)
{
    Zrodlo = zrodlo;
    if (swieze)
        ZmienioneMultimedia = false;
    Szkielet.Rodzaj = RodzajZrodla;
    Szkielet.Przegladarka = WersjaPrzegladarki();
    Szkielet.Zaladowano(swieze);
    Szkielet.UstawSasiadow(indeks, [&baza](int pozycja) {
        const TZrodlo* z = baza.GetZrodloItem(pozycja, true);
        return z ? z->ID : -1;
    });
}

bool SourceEditor::Zapisz(KVBaza& baza, const Pola& pola)
{
    if (!Zrodlo || Szkielet.Przegladarka || !Szkielet.Zmieniono)
        return false;
    for (int i = 0; i < LiczbaPol; ++i)
        pole(*Zrodlo, static_cast<Pole>(i)) = pola[i];
    Szkielet.Zapisano();
    baza.MarkModified();
    return true;
}

void SourceEditor::PoZmianieMultimediow()
{
    ZmienioneMultimedia = true;
    Szkielet.ZapisanoDane = true;
}

void SourceEditor::UaktualnijWlasciciela(KVBaza& baza) const
{
    if (Zrodlo && ZmienioneMultimedia && !Szkielet.Przegladarka)
        UpdateZdjeciaOwner(baza, RodzajZrodla, Zrodlo->ID, Zrodlo->Nazwa, Zrodlo->Zdjecia, Zrodlo->IdDomyslne);
}

TZrodlo* DodajZapisaneZrodlo(KVBaza& baza, std::unique_ptr<TZrodlo> zrodlo, bool zapisano)
{
    if (!zrodlo || !zapisano)
        return nullptr;
    zrodlo->ID = baza.NextId();
    TZrodlo* z = zrodlo.release();
    baza.AddZrodlo(z);
    // Items attached while the source had no id yet get its final id.
    if (!z->Zdjecia.isEmpty())
        UpdateZdjeciaOwner(baza, RodzajZrodla, z->ID, z->Nazwa, z->Zdjecia, z->IdDomyslne);
    baza.MarkModified();
    return z;
}

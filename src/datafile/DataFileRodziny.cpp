// The union and event collections of the database file: "Rodziny" with one
// "Rodzina" per union (its children and ceremonies included) and "Zdarzenia"
// with one "Zdarzenie" per event.

#include "datafile/DataFileCollections.h"
#include "datafile/DataFileRecords.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/ValueParsers.h"
#include "foundation/ProgramProfile.h"
#include "model/KVBaza.h"
#include "model/PublikacjaOsoby.h"
#include "model/PersonTexts.h"

#include <QHash>

#include <cstring>
#include <memory>

namespace datafile {

namespace {

// An event's default picture that the file did not give; replaced by the
// event's first photo once the multimedia are read.
constexpr int BrakDomyslnego = -100;

template <class Record>
const CatalogueNames& namesOf()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        Record::FillAttributeCatalog(catalogue, true);
        return CatalogueNames(catalogue);
    }();
    return names;
}

// The partner data the export adds to a union: prefix "M_" for the husband, "Z_" for the wife.
void writePartner(pugi::xml_node& el, const char* prefix, const TDaneOsoby& osoba)
{
    const auto name = [prefix](const char* what) { return QByteArray(QByteArray(prefix) + what); };
    SetAttr(el, name("IMIE").constData(), TrimBlanksAndControls(osoba.GetImiona()));
    SetAttr(el, name("NAZWISKO").constData(), FormatNazwisko(osoba.Nazwisko, false));
    SetAttr(el, name("NAZWISKO_R").constData(), osoba.Rodowe);
    SetAttr(el, name("DATA_UR").constData(), osoba.Dataur.ToStoredText());
    SetAttr(el, name("ZMARL").constData(), osoba.Zmarla ? 1 : 0);
    SetAttr(el, name("DATA_ZG").constData(), osoba.Datazg.ToStoredText());
    SetAttr(el, name("ZDJECIE").constData(), ZdjecieDomPublikacji(osoba));
}

} // namespace

// ---- unions -----------------------------------------------------------------------------------

void ReadRodziny(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = namesOf<TRodzina>();
    KVBaza& baza = ctx.baza;
    // The persons are read already: the partners are linked to them as
    // ResolveSpouses links them, by the persons read (a search of the
    // database's id map for every partner costs a load of a large file more
    // than all the rest of the union).
    const IdTable<TDaneOsoby>& osoby = ctx.OsobyById();
    const bool currentFile = ctx.currentFile;
    // Files of older program versions marked a ceremony by a flag alone; such
    // a ceremony gets its usual name.
    const QString slub = currentFile ? QString() : GetTekst(5020);
    const QString drugaCeremonia = currentFile ? QString() : GetTekst(5050);
    const auto makeReader = [&] {
        return [&, catalogue = CatalogueReader(names, ctx.licznikZmian)](RecordScratch& scratch,
                                                                         const pugi::xml_node& child, int id) mutable {
            auto zwiazek = std::make_unique<TRodzina>();
            zwiazek->ID = id;
            ElementAttributes& attributes = scratch.attributes;
            catalogue.Read(child, *zwiazek, attributes);

            if (!currentFile) {
                if (const char* sk = attributes.Plain("SK");
                    sk && RequireInt(child, "SK", sk) != 0 && !child.attribute("SK_N"))
                    zwiazek->Ceremonia1.NazwaCeremonii = slub;
                if (const char* sc = attributes.Plain("SC");
                    sc && RequireInt(child, "SC", sc) != 0 && !child.attribute("SC_N"))
                    zwiazek->Ceremonia2.NazwaCeremonii = drugaCeremonia;
            }
            // Before "TYPE_F" the type and the first ceremony's date and place had names of their own.
            if (!child.attribute("TYPE_F")) {
                if (const char* v = attributes.Plain("MARRY"))
                    zwiazek->TYPE_F = RequireInt(child, "MARRY", v);
                if (const char* v = attributes.Plain("MARRY_D"))
                    zwiazek->Ceremonia1.DataCeremonii.FromStoredText(Text(v));
                if (const char* v = attributes.Plain("MARRY_P"))
                    zwiazek->Ceremonia1.MiejsceCeremonii = Text(v);
            }

            if (const char* v = attributes.Plain("Odwolania"))
                zwiazek->Odwolania = RequireIdList(child, "Odwolania", v);
            zwiazek->Zdarzenia = ReadCountedList(child, attributes, "ZDA", false);
            zwiazek->Zdjecia = ReadCountedList(child, attributes, "ZDJ", false);
            if (!zwiazek->Zdjecia.contains(zwiazek->IdZdjecieDom))
                zwiazek->IdZdjecieDom = -1;

            if (const char* v = attributes.Plain("DZI")) {
                const int count = RequireInt(child, "DZI", v);
                for (int k = 1; k <= count; ++k) {
                    const char* dzieckoId = attributes.Numbered("DZI", k);
                    if (!dzieckoId)
                        FailNumbered(child, "DZI", k, MissingEntry("DZI", count));
                    auto dziecko = std::make_unique<TDziecko>();
                    dziecko->IdOsoby = RequireNumberedInt(child, "DZI", k, dzieckoId);
                    dziecko->Pozycja = k;
                    dziecko->Adopcja = attributes.Numbered("DZI", k, "_ADOP") ? 1 : 0;
                    dziecko->Watpliwe = attributes.Numbered("DZI", k, "_WATP") ? 1 : 0;
                    // Straight into the list, as for the persons' unions:
                    // nothing of the open database changes during a load.
                    zwiazek->Dzieci.push_back(std::move(dziecko));
                }
            }
            ReadComments(zwiazek->Komentarze, child, attributes);
            zwiazek->MazOsoba = osoby.Find(zwiazek->Maz);
            zwiazek->ZonaOsoba = osoby.Find(zwiazek->Zona);
            return zwiazek;
        };
    };
    ReadRecords(ctx, collection, "Rodzina", 2, -1, makeReader,
                [&baza](std::unique_ptr<TRodzina> zwiazek) { baza.AddZwiazek(zwiazek.release()); });
}

void WriteRodziny(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = namesOf<TRodzina>();
    KVBaza& baza = ctx.baza;
    const auto write = [&](pugi::xml_node& el, const TRodzina& zwiazek) {
        SetAttr(el, "ID", zwiazek.ID);
        if (ctx.exportMode && !zwiazek.MON.isEmpty())
            SetAttr(el, "MON", zwiazek.MON);
        SetAttr(el, "ZdjecieDom", zwiazek.ZdjecieDom);
        if (ctx.exportMode) {
            if (const TDaneOsoby* maz = baza.FindOsoba(zwiazek.Maz))
                writePartner(el, "M_", *maz);
            if (const TDaneOsoby* zona = baza.FindOsoba(zwiazek.Zona))
                writePartner(el, "Z_", *zona);
        }
        QString scratch;
        WriteCatalogue(el, names, [&zwiazek, &scratch](int position, int) -> const QString& {
            return zwiazek.GetAttributeTextAt(position, scratch);
        });
        if (zwiazek.Ceremonia1.HasData())
            SetAttr(el, "SK", 1);
        if (zwiazek.Ceremonia2.HasData())
            SetAttr(el, "SC", 1);
        SetAttr(el, "MARRY", zwiazek.TYPE_F);
        // The publication names the wedding by the ceremony the wedding
        // setting chooses; a data file keeps the first ceremony's.
        const bool wybranySlub = IsOrmaweb();
        const KVData dataSlubu = wybranySlub ? zwiazek.GetDataSlubu() : zwiazek.Ceremonia1.DataCeremonii;
        const QString miejsceSlubu = wybranySlub ? zwiazek.GetMiejsceSlubu() : zwiazek.Ceremonia1.MiejsceCeremonii;
        if (const QString d = dataSlubu.ToStoredText(); !d.isEmpty())
            SetAttr(el, "MARRY_D", d);
        if (!miejsceSlubu.isEmpty())
            SetAttr(el, "MARRY_P", miejsceSlubu);
        SetAttr(el, "Odwolania", IdListToCommaText(zwiazek.Odwolania, true));
        int k = 0;
        for (const auto& dziecko : zwiazek.Dzieci) {
            SetNumberedAttr(el, "DZI", ++k, dziecko->IdOsoby);
            if (dziecko->Adopcja != 0)
                SetNumberedAttr(el, "DZI", k, "_ADOP", 1);
            if (dziecko->Watpliwe != 0)
                SetNumberedAttr(el, "DZI", k, "_WATP", 1);
        }
        SetAttr(el, "DZI", k);
        WriteCountedList(el, "ZDJ", zwiazek.Zdjecia);
        WriteCountedList(el, "ZDA", zwiazek.Zdarzenia);
        WriteComments(el, zwiazek.Komentarze);
    };
    SetAttr(collection, "Liczba", WriteRecords(ctx, collection, baza.Zwiazki, "Rodzina", write));
}

// ---- events ----------------------------------------------------------------------------------

void ReadZdarzenia(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = namesOf<TZdarzenie>();
    KVBaza& baza = ctx.baza;
    // The progress maximum is the collection's own count.
    const int n = ctx.progress ? parseIntBounded(Text(collection.attribute("Liczba").value()), 0) : 0;
    const auto makeReader = [&names, licznik = ctx.licznikZmian] {
        return [catalogue = CatalogueReader(names, licznik)](RecordScratch& scratch, const pugi::xml_node& child,
                                                             int id) mutable {
            auto zdarzenie = std::make_unique<TZdarzenie>();
            zdarzenie->ID = id;
            zdarzenie->ZdjDom = BrakDomyslnego;
            catalogue.Read(child, *zdarzenie, scratch.attributes);
            zdarzenie->Zdjecia = ReadCountedList(child, scratch.attributes, "ZDJ", false);
            return zdarzenie;
        };
    };
    ReadRecords(ctx, collection, "Zdarzenie", 3, n, makeReader,
                [&baza](std::unique_ptr<TZdarzenie> zdarzenie) { baza.AddZdarzenie(zdarzenie.release()); });
}

void WriteZdarzenia(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = namesOf<TZdarzenie>();
    const auto write = [&](pugi::xml_node& el, const TZdarzenie& zdarzenie) {
        SetAttr(el, "ID", zdarzenie.ID);
        if (ctx.exportMode) {
            if (!zdarzenie.MON.isEmpty())
                SetAttr(el, "MON", zdarzenie.MON);
            if (const TZdjecie* z = ctx.FindZdjecie(zdarzenie.ZdjDom))
                SetAttr(el, "ZdjecieDom", QString::number(z->ID) + PathExtension(z->GetFilePath(true)));
        }
        QString scratch;
        WriteCatalogue(el, names, [&zdarzenie, &scratch](int position, int) -> const QString& {
            return zdarzenie.GetAttributeTextAt(position, scratch);
        });
        int k = 0;
        for (int id : zdarzenie.Zdjecia)
            SetNumberedAttr(el, "ZDJ", ++k, id);
        SetAttr(el, "ZDJ", k);
    };
    SetAttr(collection, "Liczba", WriteRecords(ctx, collection, ctx.baza.Zdarzenia, "Zdarzenie", write));
    // The scope takes along the multimedia of every event written, in the
    // events' order: added here, after the threads that wrote them, since
    // the scope is shared and they may touch nothing shared.
    for (int i = 0; i < ctx.baza.Zdarzenia.Count(); ++i)
        for (int id : ctx.baza.Zdarzenia[i]->Zdjecia)
            ctx.AddToZakres(id);
}

void PickDefaultPicturesOfEvents(KVBaza& baza)
{
    QHash<int, TZdjecie*> zdjecia;
    zdjecia.reserve(baza.Zdjecia.Count());
    for (const auto& z : baza.Zdjecia) {
        if (!zdjecia.contains(z->ID))
            zdjecia.insert(z->ID, z.get());
    }
    for (const auto& zdarzenie : baza.Zdarzenia) {
        if (zdarzenie->ZdjDom != BrakDomyslnego)
            continue;
        zdarzenie->ZdjDom = -1;
        for (int id : zdarzenie->Zdjecia) {
            TZdjecie* z = zdjecia.value(id, nullptr);
            if (z && z->Typ == TZdjecie::TypZdjecie) {
                zdarzenie->ZdjDom = id;
                z->Domyslne = true;
                break;
            }
        }
    }
}

} // namespace datafile

// The person collection of the database file: "Osoby" with one "Osoba" per person.

#include "datafile/DataFileCollections.h"
#include "datafile/DataFileRecords.h"
#include "model/KVBaza.h"
#include "model/PublikacjaOsoby.h"

#include <cstring>
#include <memory>

namespace datafile {

namespace {

const CatalogueNames& osobaNames()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        TDaneOsoby::FillAttributeCatalog(catalogue, true);
        return CatalogueNames(catalogue);
    }();
    return names;
}

} // namespace

void ReadOsoby(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = osobaNames();
    KVBaza& baza = ctx.baza;
    const auto makeReader = [&names, licznik = ctx.licznikZmian] {
        return [catalogue = CatalogueReader(names, licznik)](RecordScratch& scratch, const pugi::xml_node& child,
                                                             int id) mutable {
            auto osoba = std::make_unique<TDaneOsoby>();
            osoba->Id = id;
            ElementAttributes& attributes = scratch.attributes;
            catalogue.Read(child, *osoba, attributes);

            if (const char* v = attributes.Plain("Odwolania"))
                osoba->Odwolania = RequireIdList(child, "Odwolania", v);
            osoba->Zdarzenia = ReadCountedList(child, attributes, "ZDA", false);
            osoba->Zdjecia = ReadCountedList(child, attributes, "ZDJ", false);
            // The default picture must be one of the person's own items.
            if (!osoba->Zdjecia.contains(osoba->IdZdjecieDomyslne))
                osoba->IdZdjecieDomyslne = -1;
            // The unions straight into the list: the person is not in any
            // database yet, and the open database must not be marked changed
            // by a load that may still fail.
            osoba->Zwiazki = ReadCountedList(child, attributes, "ROD", true);
            ReadComments(osoba->Komentarze, child, attributes);
            return osoba;
        };
    };
    ReadRecords(ctx, collection, "Osoba", 1, -1, makeReader, [&baza](std::unique_ptr<TDaneOsoby> osoba) {
        const bool dokumentacja = osoba->GetDokumentacjaCount() > 0;
        baza.AddOsoba(osoba.release());
        if (dokumentacja)
            baza.JestDokumentacja = true;
    });
    ctx.osoby.reset(); // made again from the persons now read when next asked
}

void WriteOsoby(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = osobaNames();
    KVBaza& baza = ctx.baza;
    if (ctx.graveCardIdMode)
        ctx.FindKartaGrobuForOsoba(-1); // the index is made before the threads share it
    const auto write = [&](pugi::xml_node& el, const TDaneOsoby& osoba) {
        SetAttr(el, "ID", osoba.Id);
        // The publication's names of the person's monograph text and default
        // picture: only the publishing program fills them.
        if (ctx.exportMode) {
            if (const QString& mon = MonografiaPublikacji(osoba); !mon.isEmpty())
                SetAttr(el, "MON", mon);
        }
        if (ctx.graveCardIdMode) {
            if (const TKartaGrobu* karta = ctx.FindKartaGrobuForOsoba(osoba.Id))
                SetAttr(el, "KG_ID", karta->ID);
        }
        QString scratch;
        WriteCatalogue(el, names, [&osoba, &scratch](int position, int) -> const QString& {
            return osoba.GetAttributeTextAt(position, scratch);
        });
        SetAttr(el, "Odwolania", IdListToCommaText(osoba.Odwolania, true));
        if (ctx.exportMode) {
            if (const TRodzina* rodzice = ctx.FindRodzinaByDziecko(osoba.Id)) {
                SetAttr(el, "Rodzice", rodzice->ID);
                SetAttr(el, "RodziceO", rodzice->Maz);
                SetAttr(el, "RodziceM", rodzice->Zona);
            }
            SetAttr(el, "ZdjecieDom", ZdjecieDomPublikacji(osoba));
        }
        WriteCountedList(el, "ZDJ", osoba.Zdjecia);
        WriteCountedList(el, "ZDA", osoba.Zdarzenia);
        int k = 0;
        for (int idZwiazku : osoba.Zwiazki) {
            SetNumberedAttr(el, "ROD", ++k, idZwiazku);
            if (!ctx.exportMode)
                continue;
            if (const TRodzina* zwiazek = baza.FindZwiazek(idZwiazku)) {
                SetNumberedAttr(el, "MAL", k, zwiazek->Maz != osoba.Id ? zwiazek->Maz : zwiazek->Zona);
                SetNumberedAttr(el, "DZI", k, zwiazek->GetDzieciIds());
            }
        }
        SetAttr(el, "ROD", static_cast<int>(osoba.Zwiazki.size()));
        WriteComments(el, osoba.Komentarze);
    };
    SetAttr(collection, "Liczba", WriteRecords(ctx, collection, baza.Osoby, "Osoba", write));
}

} // namespace datafile

// The multimedia, source and citation collections of the database file:
// "Zdjecia" with one "Zdjecie" per item, "Zrodla" with one "Zrodlo" per
// source and "Odwolania" with one "Odwolanie" per citation.

#include "datafile/DataFileCollections.h"
#include "datafile/DataFileRecords.h"
#include "foundation/MediaPaths.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

#include <array>
#include <cstring>
#include <memory>

namespace datafile {

namespace {

// Compared with the id that WriteCatalogue hands to its callback, not with the position handed
// over beside it.
constexpr int PolePlik = 4; // "Plik" of the multimedia catalogue

// The names are built on the first call and then shared by ReadZdjecia and WriteZdjecia, so both
// work from one catalogue. The language makes the first call safe even when several threads arrive
// at once.
const CatalogueNames& zdjecieNames()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        TZdjecie::FillAttributeCatalog(catalogue, true);
        return CatalogueNames(catalogue);
    }();
    return names;
}

const CatalogueNames& zrodloNames()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        TZrodlo::FillAttributeCatalog(catalogue);
        return CatalogueNames(catalogue);
    }();
    return names;
}

// The comparison is exact, letter case included. The readers ask once per collection, before any
// record is read.
bool viewerEdition()
{
    return EditionName() == QLatin1String("KVVIEW");
}

// The viewer package keeps the scans below the program's folder: a stored
// name that names a file there is taken with that folder in front.
QString viewerCitationFile(const QString& stored, const QString& programFolder)
{
    // An empty name has to leave here: joined to the folder it would give the folder itself, and
    // the test below would ask about that instead of a file.
    if (stored.isEmpty())
        return stored;
    // No separator is put between the two parts, so it has to come from one of them. The
    // normalized form serves only the name below the program's folder; when nothing is found
    // there, the stored text goes back untouched.
    const QString inProgramFolder = programFolder + NormalizePath(stored);
    return FileExistsEx(inProgramFolder) ? inProgramFolder : stored;
}

// "Plik" or "Plik2" of a citation as the writer's mode wants it.
QString citationFileText(const WriteContext& ctx, const TZrodloOdwolanie& odwolanie, int numer)
{
    // 1 picks the first path, every other number the second.
    const QString& nowa = numer == 1 ? odwolanie.NowaSciezka1 : odwolanie.NowaSciezka2;
    // A new path goes before everything else, also before the export name below. An empty one
    // means there is nothing to replace, and the stored name is used.
    if (ctx.relinkMode && !nowa.isEmpty())
        return nowa;
    const QString stored = odwolanie.GetPlik(numer, true);
    // Citation 57 with both files present gives "57_1" and "57_2", each followed by the extension
    // of its stored name; the suffix keeps the two files of one citation apart. When the file does
    // not exist, the stored name is written as it is.
    if (ctx.exportMode && !stored.isEmpty() && FileExistsEx(odwolanie.GetPlik(numer, false)))
        return QString::number(odwolanie.ID) + (numer == 1 ? QStringLiteral("_1") : QStringLiteral("_2")) +
               PathExtension(stored);
    return stored;
}

} // namespace

// ---- multimedia --------------------------------------------------------------------------------

void ReadZdjecia(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = zdjecieNames();
    KVBaza& baza = ctx.baza;
    // Edition and folder are settled before the reading starts, so the readers, which may run on
    // several threads, only look at values that no longer change.
    const bool viewer = viewerEdition();
    const QString programFolder = viewer ? ProgramFolder() : QString();
    // ReadRecords calls this once per thread, so each thread has a CatalogueReader of its own. The
    // rest is captured by reference, which holds because ReadRecords joins its threads before it
    // returns. With a change counter set, ReadRecords stays on the calling thread, so the counter
    // is never shared between threads.
    const auto makeReader = [&] {
        return [&, catalogue = CatalogueReader(names, ctx.licznikZmian)](RecordScratch& scratch,
                                                                         const pugi::xml_node& child, int id) mutable {
            auto zdjecie = std::make_unique<TZdjecie>();
            zdjecie->ID = id;
            catalogue.Read(child, *zdjecie, scratch.attributes);
            zdjecie->ApplyViewerPath(viewer, programFolder);
            // Audio and video are kept as one kind in the file.
            if (zdjecie->Typ == TZdjecie::TypAudioWideoNowe)
                zdjecie->Typ = TZdjecie::TypAudioWideo;
            return zdjecie;
        };
    };
    // Row 4 of the progress shows one step per child element (-1). The second callable runs on the
    // calling thread in document order, which is why it may change the database; release() hands
    // the item over to it.
    ReadRecords(ctx, collection, "Zdjecie", 4, -1, makeReader,
                [&baza](std::unique_ptr<TZdjecie> zdjecie) { baza.AddZdjecie(zdjecie.release()); });
}

void WriteZdjecia(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = zdjecieNames();
    // Outside an export this runs on several threads at once, so it may write only to its own
    // element and to locals.
    const auto write = [&](pugi::xml_node& el, const TZdjecie& zdjecie) {
        SetAttr(el, "ID", zdjecie.ID);
        if (ctx.exportMode) {
            SetAttr(el, "WWWTYP", zdjecie.WWWTYP);
            SetAttr(el, "WWWID", zdjecie.WWWID);
            SetAttr(el, "WWWOPIS", zdjecie.WWWOPIS);
        }
        // The text is fetched by position, while the file field is recognized by id; the two
        // arguments must not be swapped.
        WriteCatalogue(el, names, [&ctx, &zdjecie](int position, int id) {
            QString scratch;
            QString text = zdjecie.GetAttributeTextAt(position, scratch);
            if (id == PolePlik && zdjecie.Typ != TZdjecie::TypStronaWWW) {
                // The publication names its copy of the file by the item's id.
                if (ctx.exportMode)
                    text = QString::number(zdjecie.ID) + PathExtension(zdjecie.GetFilePath(false));
                // Tested after the export name, so with both modes on a new path wins. Web page
                // items skip both replacements and keep their stored text.
                if (ctx.relinkMode && !zdjecie.NowaSciezka.isEmpty())
                    text = zdjecie.NowaSciezka;
            }
            return text;
        });
    };
    // WriteRecords returns the number of elements written, so the count can only be set once it is
    // done.
    SetAttr(collection, "Liczba", WriteRecords(ctx, collection, ctx.baza.Zdjecia, "Zdjecie", write));
}

// ---- sources -------------------------------------------------------------------------------------

void ReadZrodla(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = zrodloNames();
    CatalogueReader catalogue(names, ctx.licznikZmian);
    KVBaza& baza = ctx.baza;
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(7, 0, n);
    int i = 0;
    for (const pugi::xml_node& child : collection.children()) {
        // Counted before the checks below, so that skipped children move the progress on as well.
        ctx.Progress(7, ++i, n);
        if (std::strcmp(child.name(), "Zrodlo") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        auto zrodlo = std::make_unique<TZrodlo>();
        // The id stands as read, also above the root's counter (the counter
        // is raised after the load): citations and persons refer to it.
        zrodlo->ID = RequireInt(child, "ID", idAttribute.value());
        ctx.NoteId(zrodlo->ID);
        ElementAttributes& attributes = ctx.attributes;
        // The scratch is shared through the context. Without the clearing, a source that has no
        // "Odwolania" or "Zdjecia" could take over the list of the source read before it.
        attributes.Clear();
        catalogue.Read(child, *zrodlo, attributes);
        // Plain finds what lies outside the catalogue, so it has to follow catalogue.Read, which
        // collects those attributes. An absent attribute leaves the list as the constructor made
        // it.
        if (const char* v = attributes.Plain("Odwolania"))
            zrodlo->Odwolania = RequireIdList(child, "Odwolania", v);
        if (const char* v = attributes.Plain("Zdjecia"))
            zrodlo->Zdjecia = RequireIdList(child, "Zdjecia", v);
        baza.AddZrodlo(zrodlo.release());
    }
}

void WriteZrodla(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = zrodloNames();
    for (const auto& zrodlo : ctx.baza.Zrodla) {
        pugi::xml_node el = collection.append_child("Zrodlo");
        SetAttr(el, "ID", zrodlo->ID);
        WriteCatalogue(el, names, [&zrodlo](int, int id) { return zrodlo->GetAttributeText(id); });
        if (ctx.exportMode)
            SetAttr(el, "LICZBA_ODWOLAN", static_cast<int>(zrodlo->Odwolania.size()));
        SetAttr(el, "Odwolania", IdListToCommaText(zrodlo->Odwolania, true));
        SetAttr(el, "Zdjecia", IdListToCommaText(zrodlo->Zdjecia, true));
        if (ctx.exportMode) {
            // Built like the exported "Plik" in WriteZdjecia, id plus extension (item 12 gives
            // "12" and its extension), so the two must change together. Without a matching item
            // the attribute is left out.
            if (const TZdjecie* z = ctx.FindZdjecie(zrodlo->IdDomyslne))
                SetAttr(el, "ZdjecieDom", QString::number(z->ID) + PathExtension(z->GetFilePath(false)));
        }
    }
}

// ---- citations -------------------------------------------------------------------------------

void ReadOdwolania(ReadContext& ctx, const pugi::xml_node& collection)
{
    KVBaza& baza = ctx.baza;
    const bool viewer = viewerEdition();
    const QString programFolder = viewer ? ProgramFolder() : QString();
    // The values index both the array of found attributes and the text fields, and they must
    // follow the order of the names below: IdObiektu is 0, Plik2 is 14, which makes NameCount 15.
    enum Name {
        IdObiektu,
        IdZrodla,
        TypObiektu,
        Prywatne,
        Wiarygodnosc,
        Strona,
        NumerAktu,
        Typ,
        WpisTekst,
        WpisUwagi,
        PlikHash1,
        PlikHash2,
        WpisData,
        Plik,
        Plik2,
        NameCount
    };
    static const FixedNames names{"IdObiektu", "IdZrodla",  "TypObiektu", "Prywatne",  "Wiarygodnosc",
                                  "Strona",    "NumerAktu", "Typ",        "WpisTekst", "WpisUwagi",
                                  "PlikHash1", "PlikHash2", "WpisData",   "Plik",      "Plik2"};
    const auto makeReader = [&] {
        // The field texts are held by value, so each thread's reader has its own set.
        return [&, texts = FieldTexts(NameCount)](RecordScratch&, const pugi::xml_node& child, int id) mutable {
            auto o = std::make_unique<TZrodloOdwolanie>();
            o->ID = id;
            // Without "TypObiektu" the citation names no kind of object.
            o->TypObiektu = 0;

            // One pass over the attributes; as with a lookup by name, the
            // first attribute of a name counts.
            std::array<const char*, NameCount> values{};
            int cursor = 0;
            for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
                const int i = names.Find(a.name(), cursor);
                // Unknown names give a negative index and are passed over. An attribute that is
                // present but empty still has a non-null value, so it counts as found and blocks a
                // later one of the same name.
                if (i >= 0 && !values[static_cast<size_t>(i)])
                    values[static_cast<size_t>(i)] = a.value();
            }
            // An absent attribute leaves the field alone, which is how the 0 given to TypObiektu
            // above survives.
            const auto number = [&](Name name, int& field) {
                if (const char* v = values[name])
                    field = RequireInt(child, names.Name(name), v);
            };
            number(IdObiektu, o->IdObiektu);
            number(IdZrodla, o->IdZrodla);
            number(TypObiektu, o->TypObiektu);
            number(Prywatne, o->Prywatne);
            number(Wiarygodnosc, o->Wiarygodnosc);
            const auto text = [&](Name name, QString& field) {
                if (const char* v = values[name])
                    field = texts.Get(name, v);
            };
            text(Strona, o->Strona);
            text(NumerAktu, o->NumerAktu);
            text(Typ, o->Typ);
            text(WpisTekst, o->WpisTekst);
            text(WpisUwagi, o->WpisUwagi);
            text(PlikHash1, o->PlikHash1);
            text(PlikHash2, o->PlikHash2);
            if (values[WpisData])
                o->WpisData.FromStoredText(texts.Get(WpisData, values[WpisData]));
            if (values[Plik])
                o->SetPlik(1, texts.Get(Plik, values[Plik]));
            if (values[Plik2])
                o->SetPlik(2, texts.Get(Plik2, values[Plik2]));
            // Has to come after both paths were set, since it reads them back in stored form and
            // replaces them.
            if (viewer) {
                o->SetPlik(1, viewerCitationFile(o->GetPlik(1, true), programFolder));
                o->SetPlik(2, viewerCitationFile(o->GetPlik(2, true), programFolder));
            }
            return o;
        };
    };
    // Family 0 means that citations show no progress, so the maximum of 0 is not used for a
    // display.
    ReadRecords(ctx, collection, "Odwolanie", 0, 0, makeReader,
                [&baza](std::unique_ptr<TZrodloOdwolanie> o) { baza.AddOdwolanie(o.release()); });
}

void WriteOdwolania(WriteContext& ctx, pugi::xml_node& collection)
{
    KVBaza& baza = ctx.baza;
    const auto write = [&](pugi::xml_node& el, const TZrodloOdwolanie& o) {
        SetAttr(el, "ID", o.ID);
        SetAttr(el, "IdObiektu", o.IdObiektu);
        SetAttr(el, "IdZrodla", o.IdZrodla);
        SetAttr(el, "Strona", o.Strona);
        SetAttr(el, "NumerAktu", o.NumerAktu);
        SetAttr(el, "Typ", o.Typ);
        SetAttr(el, "TypObiektu", o.TypObiektu);
        SetAttr(el, "Prywatne", o.Prywatne);
        SetAttr(el, "Wiarygodnosc", o.Wiarygodnosc);
        SetAttr(el, "WpisTekst", o.WpisTekst);
        SetAttr(el, "WpisUwagi", o.WpisUwagi);
        SetAttr(el, "WpisData", o.WpisData.ToStoredText());
        SetAttr(el, "PlikHash1", o.PlikHash1);
        SetAttr(el, "PlikHash2", o.PlikHash2);
        if (ctx.exportMode) {
            // The source's name, or its title when the name is empty. A citation whose source is
            // not found gets no attribute.
            if (const TZrodlo* zrodlo = baza.FindZrodlo(o.IdZrodla))
                SetAttr(el, "NAZWA_ZRODLA", zrodlo->Nazwa.isEmpty() ? zrodlo->Tytul : zrodlo->Nazwa);
            // Only persons and unions get a name; for other kinds, or an object that is not found,
            // "NAZWA_OBJ" is left out. The shared ctx.opis can be used here because an export runs
            // on the calling thread alone.
            if (o.TypObiektu == TZrodloOdwolanie::TypOsoba) {
                if (TDaneOsoby* osoba = baza.FindOsoba(o.IdObiektu))
                    SetAttr(el, "NAZWA_OBJ", osoba->GetDisplayName(ctx.opis));
            } else if (o.TypObiektu == TZrodloOdwolanie::TypZwiazek) {
                if (const TRodzina* zwiazek = baza.FindZwiazek(o.IdObiektu))
                    SetAttr(el, "NAZWA_OBJ",
                            zwiazek->GetMazName(&ctx.opis) + QLatin1Char(' ') + zwiazek->GetZonaName(&ctx.opis));
            }
        }
        SetAttr(el, "Plik", citationFileText(ctx, o, 1));
        SetAttr(el, "Plik2", citationFileText(ctx, o, 2));
    };
    // The returned count is not used: unlike "Zdjecia", this collection carries no "Liczba".
    WriteRecords(ctx, collection, baza.Odwolania, "Odwolanie", write);
}

} // namespace datafile

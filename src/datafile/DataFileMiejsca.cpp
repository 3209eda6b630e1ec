// The place collection of the database file: "Miejsca" with one "Miejsce" per
// entry of the place dictionary.

#include "datafile/DataFileCollections.h"
#include "model/KVBaza.h"

#include <strings.h>

#include <cstring>
#include <memory>

namespace datafile {

namespace {

const CatalogueNames& miejsceNames()
{
    static const CatalogueNames names = [] {
        AttributeCatalog catalogue;
        TMiejsce::FillAttributeCatalog(catalogue, true);
        return CatalogueNames(catalogue);
    }();
    return names;
}

// Catalogue names match without regard to letter case, so does this test.
bool hasAttributeNoCase(const pugi::xml_node& element, const char* name)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        if (strcasecmp(a.name(), name) == 0)
            return true;
    }
    return false;
}

} // namespace

void ReadMiejsca(ReadContext& ctx, const pugi::xml_node& collection)
{
    const CatalogueNames& names = miejsceNames();
    CatalogueReader catalogue(names, ctx.licznikZmian);
    KVBaza& baza = ctx.baza;
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(9, 0, n);
    int i = 0;
    for (const pugi::xml_node& child : collection.children()) {
        ctx.Progress(9, ++i, n);
        if (std::strcmp(child.name(), "Miejsce") != 0)
            continue;
        auto miejsce = std::make_unique<TMiejsce>();
        if (const pugi::xml_attribute idAttribute = child.attribute("ID"))
            miejsce->ID = RequireInt(child, "ID", idAttribute.value());
        // A place without an id (or with -1, "none") gets a fresh one once
        // every id of the file is read (AssignPlaceIds): collections read
        // later may hold any id.
        if (miejsce->ID == -1)
            ctx.placesWithoutId.push_back(miejsce.get());
        else
            ctx.NoteId(miejsce->ID);
        ElementAttributes& attributes = ctx.attributes;
        attributes.Clear();
        catalogue.Read(child, *miejsce, attributes);
        if (const char* v = attributes.Plain("Zdjecia"))
            miejsce->Zdjecia = RequireIdList(child, "Zdjecia", v);
        // Files without a stored default show the first item.
        if (!hasAttributeNoCase(child, "ZDJ_DOM") && !miejsce->Zdjecia.isEmpty())
            miejsce->IdZdjecieDom = miejsce->Zdjecia.first();
        // Straight into the list: registering a place without an id would
        // give it one at once.
        baza.Miejsca.Append(miejsce.release());
    }
}

void AssignPlaceIds(ReadContext& ctx)
{
    if (ctx.placesWithoutId.empty())
        return;
    KVBaza& baza = ctx.baza;
    if (ctx.largestId > baza.ID)
        baza.ID = ctx.largestId;
    for (TMiejsce* miejsce : ctx.placesWithoutId) {
        // -1 again when no id is left above the largest: the place stays
        // without one rather than take an id the file holds.
        miejsce->ID = baza.NextId();
        if (miejsce->ID != -1) {
            ctx.NoteId(miejsce->ID);
            ctx.idsAssigned = true;
        }
    }
    ctx.placesWithoutId.clear();
}

void WriteMiejsca(WriteContext& ctx, pugi::xml_node& collection)
{
    const CatalogueNames& names = miejsceNames();
    for (const auto& miejsce : ctx.baza.Miejsca) {
        pugi::xml_node el = collection.append_child("Miejsce");
        SetAttr(el, "ID", miejsce->ID);
        if (ctx.exportMode) {
            if (const TZdjecie* z = ctx.FindZdjecie(miejsce->IdZdjecieDom))
                SetAttr(el, "ZdjecieDom", QString::number(z->ID) + PathExtension(z->GetFilePath(false)));
        }
        WriteCatalogue(el, names, [&miejsce](int, int id) { return miejsce->GetAttributeText(id); });
        SetAttr(el, "Zdjecia", IdListToCommaText(miejsce->Zdjecia, true));
    }
}

} // namespace datafile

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
    KVBaza& baza = ctx.baza;
    const int n = ctx.ProgressCount(collection);
    ctx.Progress(9, 0, n);
    int i = 0;
    for (const pugi::xml_node& child : collection.children()) {
        ctx.Progress(9, ++i, n);
        if (std::strcmp(child.name(), "Miejsce") != 0)
            continue;
        auto miejsce = std::make_unique<TMiejsce>();
        if (const pugi::xml_attribute idAttribute = child.attribute("ID")) {
            miejsce->ID = RequireInt(child, "ID", idAttribute.value());
            ctx.NoteId(miejsce->ID);
        } else {
            // A fresh id must not repeat one already read from the file.
            if (ctx.largestId > baza.ID)
                baza.ID = ctx.largestId;
            miejsce->ID = baza.NextId();
            ctx.NoteId(miejsce->ID);
            ctx.idsAssigned = true;
        }
        ElementAttributes& attributes = ctx.attributes;
        attributes.Clear();
        ReadCatalogue(child, names, *miejsce, attributes);
        if (const char* v = attributes.Plain("Zdjecia"))
            miejsce->Zdjecia = RequireIdList(child, "Zdjecia", v);
        // Files without a stored default show the first item.
        if (!hasAttributeNoCase(child, "ZDJ_DOM") && !miejsce->Zdjecia.isEmpty())
            miejsce->IdZdjecieDom = miejsce->Zdjecia.first();
        baza.RegisterMiejsce(miejsce.release(), QString(), 0, -1, -1);
    }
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
        WriteCatalogue(el, names, [&miejsce](int id) { return miejsce->GetAttributeText(id); });
        SetAttr(el, "Zdjecia", IdListToCommaText(miejsce->Zdjecia, true));
    }
}

} // namespace datafile

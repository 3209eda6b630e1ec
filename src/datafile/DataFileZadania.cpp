// The to-do collection of the database file: "ToDo" with one "ToDoItem" per
// task, every attribute with a fixed name and written also when empty.

#include "datafile/DataFileCollections.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"
#include "model/LineBreaks.h"

#include <cstring>

namespace datafile {

void ReadZadania(ReadContext& ctx, const pugi::xml_node& collection)
{
    for (const pugi::xml_node& child : collection.children()) {
        if (std::strcmp(child.name(), "ToDoItem") != 0)
            continue;
        const pugi::xml_attribute idAttribute = child.attribute("ID");
        if (!idAttribute)
            continue;
        KVTodoItem t;
        t.ID = RequireInt(child, "ID", idAttribute.value());
        ctx.NoteId(t.ID);
        struct Number
        {
            const char* name;
            int KVTodoItem::*field;
        };
        static constexpr Number numbers[] = {
            {"DotyczyID", &KVTodoItem::DotyczyID},
            {"DotyczyTyp", &KVTodoItem::DotyczyTyp},
            {"Priorytet", &KVTodoItem::Priorytet},
            {"Status", &KVTodoItem::Status},
        };
        for (const Number& number : numbers) {
            if (const pugi::xml_attribute a = child.attribute(number.name))
                t.*number.field = RequireInt(child, number.name, a.value());
        }
        if (const pugi::xml_attribute a = child.attribute("Temat"))
            t.Temat = Text(a.value());
        if (const pugi::xml_attribute a = child.attribute("Uwagi"))
            t.Uwagi = WithCrLfLineBreaks(Text(a.value()));
        if (const pugi::xml_attribute a = child.attribute("Data"))
            t.Data = Text(a.value());
        AppendTodoItem(ctx.baza, t);
    }
}

void WriteZadania(WriteContext& ctx, pugi::xml_node& collection)
{
    for (const auto& t : ctx.baza.Zadania) {
        pugi::xml_node el = collection.append_child("ToDoItem");
        SetAttr(el, "ID", t->ID);
        SetAttr(el, "DotyczyID", t->DotyczyID);
        SetAttr(el, "DotyczyTyp", t->DotyczyTyp);
        SetAttr(el, "Temat", t->Temat);
        SetAttr(el, "Uwagi", t->Uwagi);
        SetAttr(el, "Priorytet", t->Priorytet);
        SetAttr(el, "Status", t->Status);
        SetAttr(el, "Data", t->Data);
    }
}

} // namespace datafile

#include "foundation/RaportItem.h"

void AddRaportItem(QList<RaportItem>& lista, const QString& caption, int id, int width, const QString& text)
{
    RaportItem item;
    item.Caption = caption;
    item.Id = id;
    item.Width = width;
    item.Text = text;
    lista.append(item);
}

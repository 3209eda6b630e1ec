#include "editors/ui/DialogParts.h"

#include <QLabel>
#include <QSignalBlocker>

void UstawListe(QComboBox* c, const QStringList& lista)
{
    const QString tekst = c->currentText();
    const QSignalBlocker blokada(c);
    c->clear();
    c->addItems(lista);
    c->setEditText(tekst);
}

QLabel* PanelTytulu(QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setMinimumHeight(28);
    QFont f = panel->font();
    f.setBold(true);
    panel->setFont(f);
    return panel;
}

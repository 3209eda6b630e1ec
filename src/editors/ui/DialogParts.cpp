/*
 * Small building blocks for the editors' dialogs: ready-made widgets, and wrappers that run a
 * date, family, colour or file dialog over a window. The date, family and colour wrappers build
 * their dialog on the stack, run it and copy the result into the caller's variable after
 * acceptance, so cancelling needs no undoing. The picture box holds callbacks instead of data and
 * asks its owner for the file when painting.
 */
#include "editors/ui/DialogParts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "chart/RysujMiniature.h"
#include "foundation/KVData.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/ui/FormDataInsert.h"
#include "foundation/ui/FormSelectFamily.h"

void UstawListe(QComboBox* c, const QStringList& lista)
{
    // clear() also wipes the edit line, and filling an empty box selects its first item, so the
    // text is saved here and put back last. setEditText works on editable boxes only; in others
    // the text is not restored.
    const QString tekst = c->currentText();
    // Without the blocker, listeners would take the clearing and refilling for edits made by the
    // user.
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

bool EdytujDateWOknie(QWidget* parent, KVData& data)
{
    TFormDataInsert dialog(parent);
    dialog.EditDate(data);
    if (!dialog.Accepted)
        return false;
    data = dialog.ResultDate;
    return true;
}

bool WybierzRodzinyWOknie(QWidget* parent, const QStringList& nazwy, QString& wybor)
{
    TFormSelectFamily dialog(parent);
    // The dialog is given the address of the caller's list, which outlives it because the dialog
    // ends with this function.
    dialog.WybierzZListy(&nazwy, wybor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    wybor = dialog.Wynik;
    return true;
}

bool WybierzKolorWOknie(QWidget* parent, int& kolor, const QStringList& uzyte)
{
    // The colour is an int with red in the lowest byte, then green, then blue: 255 is pure red,
    // 65280 green, 16711680 blue. Reading it as Qt's own RGB value would swap red and blue.
    QColorDialog dialog(QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF), parent);
    int i = 0;
    for (const QString& u : uzyte) {
        // The dialog has a fixed number of custom slots, so further used colours are dropped. Text
        // that is no number converts to 0 and shows as black.
        if (i >= QColorDialog::customCount())
            break;
        const int c = u.toInt();
        QColorDialog::setCustomColor(i++, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor w = dialog.selectedColor();
    kolor = w.red() | (w.green() << 8) | (w.blue() << 16);
    return true;
}

EditorPictureBox::EditorPictureBox(std::function<QString()> plik, std::function<int()> rodzajZastepczy,
                                   std::function<void()> klik, QWidget* parent)
    : QWidget(parent),
      m_plik(std::move(plik)),
      m_rodzaj(std::move(rodzajZastepczy)),
      m_klik(std::move(klik))
{
    setObjectName(QStringLiteral("PaintBoxZdjecie"));
    setCursor(Qt::PointingHandCursor);
}

// File and placeholder kind are fetched anew at each paint, so after the picture changes a call to
// update() is enough. An empty path skips the thumbnail lookup, and 100 is the kind passed when no
// callback was given.
void EditorPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QString plik = m_plik ? m_plik() : QString();
    const QString miniatura = plik.isEmpty() ? QString() : MiniaturyUnit::Instance().PobierzMiniature(plik);
    const QColor tlo = palette().color(QPalette::Window);
    const int kolor = tlo.red() | (tlo.green() << 8) | (tlo.blue() << 16);
    RysujMiniature(&p, this, rect(), 10, false, plik, miniatura, kolor, true, nullptr, nullptr, nullptr, false, true,
                   true, m_rodzaj ? m_rodzaj() : 100);
}

void EditorPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the widget that got the press even if the pointer has left it, so
    // the rect check lets the user cancel by dragging away.
    if (e->button() == Qt::LeftButton && rect().contains(e->pos()) && m_klik)
        m_klik();
}

QComboBox* EditorCombo(QWidget* parent, const char* name, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    // By default an editable box adds the typed text to its list on Enter; here the list stays as
    // the program filled it.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(140);
    return c;
}

QLineEdit* EditorDateField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setToolTip(QCoreApplication::translate("DialogParts", "Format daty: dd-mm-rrrr, mm-rrrr, rrrr"));
    e->setMaximumWidth(130);
    return e;
}

QString WybierzPlikZdjecia(QWidget* parent)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("DialogParts", "Wybierz zdjęcie"), QString(),
        QCoreApplication::translate("DialogParts", "Zdjęcia (*.jpg *.jpeg *.png *.gif *.bmp *.jfif)"));
}

/*
 * Shows a table of characters by Unicode block and puts the chosen one into a field elsewhere in
 * the program, or hands it to a callback. ShowFor remembers the destination, then FormActivate
 * fills the block list and the grid. Choosing a block resets the grid, and moving in the grid
 * updates BiezacyZnak together with the enlarged label Panel4. The two insert buttons, a double
 * click and a click on that label end in Button3Click, which delivers BiezacyZnak. ShowFor clears
 * the callback, so UstawWstawianie has to be called after it to take effect.
 */
#include "editors/ui/TFormInsertSymbol.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <typeinfo>

namespace {
TFormInsertSymbol* gInsertSymbol = nullptr;
constexpr int kColumnWidth = 32;
constexpr int kRowHeight = 20;

// The control that owns a focused inner part (the edit of a combo or a
// number box, the viewport of a multi-line edit).
QWidget* owningControl(QWidget* w)
{
    if (!w)
        return nullptr;
    // JestCelem compares the class of the outer control, so the step up to the parent has to come
    // first. Otherwise the edit inside a number box could pass for an ordinary one-line edit.
    QWidget* parent = w->parentWidget();
    if (auto* combo = qobject_cast<QComboBox*>(parent); combo && combo->lineEdit() == w)
        return combo;
    if (qobject_cast<QAbstractSpinBox*>(parent))
        return parent;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent); area && area->viewport() == w)
        return area;
    return w;
}
} // namespace

TFormInsertSymbol::TFormInsertSymbol(QWidget* parent)
    : ProgramDialog(parent)
{
    // The first window made stays the shared one; the destructor clears the pointer only when that
    // window goes.
    if (!gInsertSymbol)
        gInsertSymbol = this;
    setWindowTitle(tr("Wstaw symbol"));
    setPositionRule(FormPosition::PositionRule::OwnerCenter);
    setModal(false);
    QFont tahoma(QStringLiteral("Tahoma"));
    setFont(tahoma);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* zakres = new QLabel(tr("Zakres"), this);
    AdvComboBoxBloki = new QComboBox(this);
    AdvComboBoxBloki->setObjectName(QStringLiteral("AdvComboBoxBloki"));
    AdvComboBoxBloki->setMaxVisibleItems(16);
    zakres->setBuddy(AdvComboBoxBloki);
    top->addWidget(zakres);
    top->addWidget(AdvComboBoxBloki, 1);
    layout->addLayout(top);

    PanelTablica = new QWidget(this);
    PanelTablica->setObjectName(QStringLiteral("PanelTablica"));
    auto* panelLayout = new QVBoxLayout(PanelTablica);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    dg = new QTableView(PanelTablica);
    dg->setObjectName(QStringLiteral("dg"));
    m_model = new SymbolTableModel(this);
    dg->setModel(m_model);
    dg->horizontalHeader()->hide();
    dg->verticalHeader()->hide();
    dg->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    dg->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    dg->verticalHeader()->setDefaultSectionSize(kRowHeight);
    dg->verticalHeader()->setMinimumSectionSize(kRowHeight);
    dg->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dg->setSelectionMode(QAbstractItemView::SingleSelection);
    dg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dg->setGridStyle(Qt::SolidLine);
    QFont cellFont(QStringLiteral("Tahoma"));
    cellFont.setPointSize(14);
    dg->setFont(cellFont);
    dg->setMinimumSize(kColumnWidth * kSymbolColumns + 20, kRowHeight * 10 + 4);
    dg->installEventFilter(this);
    // Focus events arrive at the table itself, resize events of the visible area at its viewport,
    // so the filter is needed on both.
    dg->viewport()->installEventFilter(this);
    panelLayout->addWidget(dg);
    PanelTablica->hide();
    layout->addWidget(PanelTablica, 1);

    Panel4 = new QLabel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setAutoFillBackground(true);
    QPalette pal = Panel4->palette();
    pal.setColor(QPalette::Window, QColor(70, 163, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    Panel4->setPalette(pal);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(27);
    big.setBold(true);
    Panel4->setFont(big);
    Panel4->installEventFilter(this);
    Panel4->hide();

    auto* bottom = new QHBoxLayout;
    auto* wstawiane = new QLabel(tr("Wstawiane"), this);
    AdvEditBufor = new QLineEdit(this);
    AdvEditBufor->setObjectName(QStringLiteral("AdvEditBufor"));
    wstawiane->setBuddy(AdvEditBufor);
    Button3 = new QPushButton(tr("Wstaw"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1 = new QPushButton(tr("Wstaw i zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Zamknij"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // In a dialog an auto-default button reacts to Enter pressed in another field; with this off,
    // Enter in AdvEditBufor does not press one of the three.
    for (QPushButton* b : {Button3, Button1, Button2})
        b->setAutoDefault(false);
    bottom->addWidget(wstawiane);
    bottom->addWidget(AdvEditBufor, 1);
    bottom->addWidget(Button3);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    layout->addLayout(bottom);

    setMinimumSize(600, 400);
    resize(std::max(594, minimumSizeHint().width()), 374);

    connect(AdvComboBoxBloki, &QComboBox::currentIndexChanged, this, [this](int i) { AdvComboBoxBlokiChange(i); });
    connect(dg->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { dgSelectCell(current.row(), current.column()); });
    // The magnifier follows its cell when the grid scrolls.
    connect(dg->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeMagnifier(); });
    connect(dg, &QTableView::doubleClicked, this, [this] { TylkoWstaw(); });
    connect(Button3, &QPushButton::clicked, this, [this] { TylkoWstaw(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button3Click(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TFormInsertSymbol::~TFormInsertSymbol()
{
    if (gInsertSymbol == this)
        gInsertSymbol = nullptr;
}

TFormInsertSymbol* TFormInsertSymbol::instance()
{
    return gInsertSymbol;
}

bool TFormInsertSymbol::JestCelem(const QWidget* control)
{
    if (!control)
        return false;
    // The exact class, also for derived classes without a meta-object of
    // their own.
    const std::type_info& type = typeid(*control);
    if (type == typeid(QLineEdit) || type == typeid(QPlainTextEdit))
        return true;
    if (type == typeid(QComboBox))
        return static_cast<const QComboBox*>(control)->isEditable();
    return false;
}

void TFormInsertSymbol::ShowFor(QWidget* target)
{
    // Drops a callback from an earlier use, which would take precedence over the new field in
    // Button3Click.
    m_insert = {};
    Kontrolka = owningControl(target);
    PozycjaWstawiania = -1;
    if (auto* combo = qobject_cast<QComboBox*>(Kontrolka.data()); combo && combo->lineEdit()) {
        QLineEdit* edit = combo->lineEdit();
        // Stored one-based, with -1 when there is no editable combo: a caret after three
        // characters gives 4, a selection starting at 2 gives 3.
        PozycjaWstawiania = (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) + 1;
    }
    // A null or unsuitable control still opens the window for browsing, with both insert buttons
    // off.
    const bool target_ = JestCelem(Kontrolka);
    Button3->setEnabled(target_);
    Button1->setEnabled(target_);
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TFormInsertSymbol::UstawWstawianie(std::function<void(const QString&)> insert)
{
    m_insert = std::move(insert);
    Kontrolka = nullptr;
    PozycjaWstawiania = -1;
    Button3->setEnabled(bool(m_insert));
    Button1->setEnabled(bool(m_insert));
}

void TFormInsertSymbol::FormActivate()
{
    WypelnijBloki();
    dg->setFocus();
}

void TFormInsertSymbol::WypelnijBloki()
{
    // The blocks are loaded once, so later activations keep the chosen block and cell.
    if (!Bloki.empty())
        return;
    Bloki = UnicodeBlocks();
    {
        // Adding the first item to an empty combo makes it current and would emit
        // currentIndexChanged while the list is still being filled. The signal stays blocked, and
        // block 0 is loaded once by the direct call below.
        const QSignalBlocker block(AdvComboBoxBloki);
        for (const unicode_element& b : Bloki)
            AdvComboBoxBloki->addItem(b.Nazwa);
        AdvComboBoxBloki->setCurrentIndex(0);
    }
    PanelTablica->show();
    AdvComboBoxBlokiChange(0);
}

void TFormInsertSymbol::AdvComboBoxBlokiChange(int index)
{
    if (index < 0 || index >= int(Bloki.size()))
        return;
    BiezacyPoczatek = Bloki[index].Poczatek;
    BiezacyKoniec = Bloki[index].Koniec;
    m_model->setBlock(BiezacyPoczatek, BiezacyKoniec);
    dg->setCurrentIndex(m_model->index(0, 0));
    // Called directly because currentChanged stays silent when the current index does not change,
    // and the first character must still reach Panel4 and BiezacyZnak.
    dgSelectCell(0, 0);
}

void TFormInsertSymbol::dgSelectCell(int row, int column)
{
    if (row < 0 || column < 0)
        return;
    const int code = m_model->codeAt(row, column);
    // The refused codes are shown like any other, but give nothing to insert.
    Panel4->setText(code < 0 ? QString() : QString(QChar(char16_t(code))));
    BiezacyZnak = m_model->characterAt(row, column);
    placeMagnifier();
    Panel4->update();
}

void TFormInsertSymbol::placeMagnifier()
{
    const QModelIndex current = dg->currentIndex();
    if (!current.isValid())
        return;
    // The label reaches ten pixels beyond the cell on every side. visualRect works in viewport
    // coordinates, but Panel4 is a child of the dialog, so the corner has to be mapped.
    QRect cell = dg->visualRect(current).adjusted(-10, -10, 10, 10);
    cell.moveTopLeft(dg->viewport()->mapTo(this, cell.topLeft()));
    Panel4->setGeometry(cell);
    Panel4->raise();
}

void TFormInsertSymbol::dgEnter()
{
    Panel4->show();
    placeMagnifier();
}

// The callback goes first if one is set, otherwise the remembered control is used. Kontrolka is a
// QPointer and turns null when its widget is destroyed, so with neither left nothing is inserted.
void TFormInsertSymbol::Button3Click(bool withSender)
{
    if (m_insert) {
        if (!BiezacyZnak.isEmpty())
            m_insert(BiezacyZnak);
        AdvEditBufor->setText(AdvEditBufor->text() + BiezacyZnak);
    } else if (Kontrolka) {
        // The two edit classes take the character through paste(), so the clipboard has to hold it
        // first and loses its earlier content.
        QApplication::clipboard()->setText(BiezacyZnak);
        QWidget* target = Kontrolka;
        const std::type_info& type = typeid(*target);
        if (!BiezacyZnak.isEmpty() && JestCelem(target)) {
            if (type == typeid(QLineEdit)) {
                static_cast<QLineEdit*>(target)->paste();
            } else if (type == typeid(QPlainTextEdit)) {
                static_cast<QPlainTextEdit*>(target)->paste();
            } else {
                auto* combo = static_cast<QComboBox*>(target);
                QString text = combo->currentText();
                // The text may have become shorter since the position was stored, hence the clamp.
                // With "abcd" and position 3, at is 2, an inserted X gives "abXcd" and the new
                // position is 4, so the next character lands after the X.
                const int at = std::clamp(PozycjaWstawiania - 1, 0, int(text.size()));
                text.insert(at, BiezacyZnak);
                PozycjaWstawiania = at + 1 + int(BiezacyZnak.size());
                combo->setEditText(text);
                // setEditText leaves the caret at the end of the text, so it is put back
                // afterwards.
                combo->lineEdit()->setCursorPosition(PozycjaWstawiania - 1);
            }
        }
        AdvEditBufor->setText(AdvEditBufor->text() + BiezacyZnak);
    }
    if (withSender) {
        done(QDialog::Accepted);
        hide();
    } else {
        dg->setFocus();
    }
}

void TFormInsertSymbol::Button2Click()
{
    done(QDialog::Rejected);
    hide();
}

void TFormInsertSymbol::resizeEvent(QResizeEvent* event)
{
    ProgramDialog::resizeEvent(event);
    placeMagnifier();
}

bool TFormInsertSymbol::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dg && event->type() == QEvent::FocusIn)
        dgEnter();
    // The filter sees the event before the viewport handles it; the queued call places the label
    // once the table has taken its new size.
    if (watched == dg->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { placeMagnifier(); }, Qt::QueuedConnection);
    if (watched == Panel4 && event->type() == QEvent::MouseButtonRelease) {
        // Panel4 covers the current cell, so a click on it counts as inserting that character.
        Panel4Click();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

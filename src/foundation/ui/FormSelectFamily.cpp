/*
 * Shows a list of tickable entries in one tree widget that two modes share. WybierzZListy fills it
 * in a single call, while AddItem needs a reset call first and then one call per entry. The
 * visible label tells which mode is on, and the script methods read it from there. Accepting joins
 * the ticked captions into Wynik before the dialog closes; rejecting leaves Wynik as it was.
 * Button2Click prepares family mode again from the list pointer and the selection kept since the
 * last WybierzZListy.
 */
#include "foundation/ui/FormSelectFamily.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormSelectFamily* FormSelectFamily = nullptr;
std::function<void(QWidget*)> TFormSelectFamily::editFamilyList;

namespace {
// The same separator joins Wynik and splits the selection, so a Wynik from one run can be passed
// back as the selection of the next.
const QString NameSeparator = QStringLiteral(";");
}

TFormSelectFamily::TFormSelectFamily(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Wybór z listy"));
    resize(420, 360);

    LabelRodziny = new QLabel(tr("Lista rodzin"), this);
    LabelRodziny->setObjectName(QStringLiteral("LabelRodziny"));
    LabelDrzewa = new QLabel(tr("Lista drzew"), this);
    LabelDrzewa->setObjectName(QStringLiteral("LabelDrzewa"));
    // Family mode is the starting state; scriptText takes the mode from whether this label is
    // hidden.
    LabelDrzewa->hide();

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton1->setAutoRaise(true);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    SpeedButton2->setAutoRaise(true);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setHeaderHidden(true);
    QPalette pal = ListView1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    ListView1->setPalette(pal);
    setReportStyle(false);

    ButtonZapisz = new QPushButton(tr("Wybierz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    ButtonZapisz->setDefault(true);
    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Edytuj listę rodzin ..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* top = new QHBoxLayout;
    top->addWidget(LabelRodziny);
    top->addWidget(LabelDrzewa);
    top->addStretch();
    top->addWidget(SpeedButton1);
    top->addWidget(SpeedButton2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(ButtonZapisz);
    buttons->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormSelectFamily::ButtonZapiszClick);
    // Closing this way does not touch Wynik, so a caller has to look at the dialog's result before
    // using it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TFormSelectFamily::Button2Click);
    // The button is passed along by hand because both buttons share one handler, which tells them
    // apart by the pointer.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton2); });
}

TFormSelectFamily::~TFormSelectFamily()
{
    if (FormSelectFamily == this)
        FormSelectFamily = nullptr;
}

void TFormSelectFamily::setReportStyle(bool report)
{
    // Report style shows the number column beside the names; list style
    // only the names.
    ListView1->setColumnHidden(1, !report);
}

void TFormSelectFamily::WybierzZListy(const QStringList* list, const QString& selection)
{
    // Undoes what AddItem's reset hid, since the same window may have been used in tree mode
    // before.
    Button2->show();
    ListView1->clear();
    setReportStyle(true);
    ListaWyboru = list;
    // When Button2Click calls, selection is a reference to Zaznaczenie itself. Assigning a QString
    // to itself changes nothing, so the text is still good for the matching below.
    Zaznaczenie = selection;
    LabelRodziny->show();
    LabelDrzewa->hide();
    // Without a list the window stays empty, in report style and with the family label.
    if (!list)
        return;
    // Exact, case-sensitive match of whole names.
    const QString selected = NameSeparator + selection + NameSeparator;
    for (const QString& name : *list) {
        auto* item = new QTreeWidgetItem(ListView1, QStringList{name});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Separators on both sides keep part of a name from matching. The selection "Lisek;Wilk"
        // is searched as ";Lisek;Wilk;": the name "Wilk" is found as ";Wilk;", while "Lis" is not,
        // because ";Lis;" does not occur.
        const bool ticked = selected.contains(NameSeparator + name + NameSeparator);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Family entries have no text in the second column, so it is hidden as soon as there is an
    // entry to show.
    if (!list->isEmpty())
        setReportStyle(false);
}

void TFormSelectFamily::AddItem(bool reset, const QString& caption, int number)
{
    // The reset call adds no entry. It clears the tree, shows the number column and hides the
    // family controls, and that state holds for the calls that follow until WybierzZListy is
    // called.
    if (reset) {
        ListView1->clear();
        setReportStyle(true);
        Button2->hide();
        LabelRodziny->hide();
        LabelDrzewa->show();
        return;
    }
    // The constructor appends the item to the tree, which owns it from then on; clear() deletes
    // it. The number goes in twice, as text for the user and as an int under NumberRole, so a
    // reader need not parse the column.
    auto* item = new QTreeWidgetItem(ListView1, QStringList{caption, QString::number(number)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, NumberRole, number);
}

QStringList TFormSelectFamily::tickedCaptions() const
{
    QStringList names;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            names.append(item->text(0));
    }
    return names;
}

QString TFormSelectFamily::scriptText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for both
    // labels as long as the window is not on the screen.
    return LabelDrzewa->isHidden() ? LabelRodziny->text() : LabelDrzewa->text();
}

QString TFormSelectFamily::scriptDetail() const
{
    // Lists every entry, ticked or not.
    QStringList entries;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        entries.append(ListView1->topLevelItem(i)->text(0));
    return entries.join(NameSeparator);
}

void TFormSelectFamily::answerScript(const orma::MessageAnswer& answer)
{
    // An answer without text keeps the prepared ticks. With text every entry is set anew, so
    // "Lis;Wilk" ticks these two and unticks the rest; names that are not in the list have no
    // effect.
    if (answer.text) {
        const QStringList wanted = answer.text->split(NameSeparator, Qt::SkipEmptyParts);
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ListView1->topLevelItem(i);
            item->setCheckState(0, wanted.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Comes after the ticking, because ButtonZapiszClick collects the ticks as they stand.
    if (answer.confirms())
        ButtonZapiszClick();
    else
        reject();
}

void TFormSelectFamily::ButtonZapiszClick()
{
    // Set before done() so that it is ready when exec() returns. With nothing ticked it is empty.
    Wynik = tickedCaptions().join(NameSeparator);
    done(QDialog::Accepted);
}

void TFormSelectFamily::SpeedButton1Click(QObject* Sender)
{
    // The slot is public; a null or foreign sender must not fall through to the line below, which
    // would untick everything.
    if (Sender != SpeedButton1 && Sender != SpeedButton2)
        return;
    const Qt::CheckState state = Sender == SpeedButton1 ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(0, state);
}

void TFormSelectFamily::Button2Click()
{
    // Calling an empty std::function throws, so it is tested first.
    if (editFamilyList)
        editFamilyList(this);
    // The edited list is shown with the selection the dialog was prepared
    // with; ticks changed before the edit are dropped.
    WybierzZListy(ListaWyboru, Zaznaczenie);
}

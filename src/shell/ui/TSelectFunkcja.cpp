/*
 * Asks the user where the data file comes from and leaves the answer in Wybor, WybranyPlik and
 * Anulowano for the caller to read once the dialog has ended. FormShow resets the result,
 * DodajPlik fills the list of files, and the radio buttons and list clicks keep the choice and the
 * list's colour in step. OK turns the checked button into a number and accepts; the other button
 * and Escape share one cancelling path.
 */
#include "shell/ui/TSelectFunkcja.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "program/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectFunkcja* SelectFunkcja = nullptr;

TSelectFunkcja::TSelectFunkcja(QWidget* parent)
    : ProgramDialog(parent)
{
    // The first instance alone is registered. The destructor clears the pointer just when it
    // points to the dialog being destroyed, so a second dialog leaves the first one registered.
    if (!SelectFunkcja)
        SelectFunkcja = this;
    setWindowTitle(tr("Plik danych"));
    setPositionRule(PositionRule::ScreenCenter);
    setMinimumSize(400, 400);
    // No close button: the dialog ends only through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    RadioButtonDomyslnaFunkcja = new QRadioButton(this);
    showExampleFolder();
    RadioButtonNowyPlik =
        new QRadioButton(tr("Wskaż własny folder oraz podaj własną nazwę pliku do przechowywania danych"), this);
    RadioButtonIstniejacy = new QRadioButton(tr("Otwórz istniejący już plik z danymi genealogicznymi"), this);
    RadioButtonWybierzZlisty =
        new QRadioButton(tr("Wybierz z listy ostatnio używanych plików z danymi genealogicznymi"), this);
    RadioButtonDomyslnaFunkcja->setChecked(true);
    ListBoxPliki = new QListWidget(this);
    BitBtn4 = new QPushButton(tr("OK"), this);
    BitBtn4->setDefault(true);
    QFont bold = BitBtn4->font();
    bold.setBold(true);
    BitBtn4->setFont(bold);
    BitBtn1 = new QPushButton(tr("Zakończ program"), this);

    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* r :
         {RadioButtonDomyslnaFunkcja, RadioButtonNowyPlik, RadioButtonIstniejacy, RadioButtonWybierzZlisty}) {
        layout->addWidget(r);
        // The clicked signal is not sent when code checks a button, which is why ListBoxPlikiClick
        // and the constructor call the handler themselves.
        connect(r, &QRadioButton::clicked, this, &TSelectFunkcja::RadioButtonNowyPlikClick);
    }
    layout->addWidget(ListBoxPliki, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    connect(ListBoxPliki, &QListWidget::itemClicked, this, [this] { ListBoxPlikiClick(); });
    connect(ListBoxPliki, &QListWidget::itemDoubleClicked, this, [this] {
        ListBoxPlikiClick();
        BitBtn4Click();
    });
    connect(BitBtn4, &QPushButton::clicked, this, &TSelectFunkcja::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TSelectFunkcja::BitBtn1Click);
    RadioButtonNowyPlikClick();
}

TSelectFunkcja::~TSelectFunkcja()
{
    if (SelectFunkcja == this)
        SelectFunkcja = nullptr;
}

void TSelectFunkcja::DodajPlik(bool clearFirst, const QString& path)
{
    if (clearFirst)
        ListBoxPliki->clear();
    // A path without an existing file is passed over silently; a path added twice is listed twice.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        ListBoxPliki->addItem(path);
}

void TSelectFunkcja::FormShow()
{
    // WybranyPlik is not reset here, so it has a meaning only while Wybor is 3.
    Anulowano = false;
    Wybor = -1;
    showExampleFolder();
}

void TSelectFunkcja::showExampleFolder()
{
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(Foldery().ExampleFolder()));
    RadioButtonDomyslnaFunkcja->setText(tr("Utwórz domyślny folder do przechowywania danych [%1]").arg(folder));
}

void TSelectFunkcja::RadioButtonNowyPlikClick()
{
    QPalette pal = ListBoxPliki->palette();
    // Grey text only looks inactive. The list stays enabled, so that a click on a file can switch
    // the choice to the list.
    pal.setColor(QPalette::Text, RadioButtonWybierzZlisty->isChecked() ? QColor(Qt::black) : QColor(128, 128, 128));
    ListBoxPliki->setPalette(pal);
}

void TSelectFunkcja::ListBoxPlikiClick()
{
    RadioButtonWybierzZlisty->setChecked(true);
    RadioButtonNowyPlikClick();
}

void TSelectFunkcja::BitBtn4Click()
{
    if (RadioButtonNowyPlik->isChecked())
        Wybor = 1;
    else if (RadioButtonIstniejacy->isChecked())
        Wybor = 2;
    else if (RadioButtonWybierzZlisty->isChecked())
        Wybor = 3;
    else
        Wybor = 4;
    if (Wybor == 3) {
        QListWidgetItem* item = ListBoxPliki->currentItem();
        // Qt keeps the current item apart from the selection, so an item can be current without
        // being selected. Both are checked; otherwise the message is shown, Wybor returns to -1
        // and the dialog stays open.
        if (!item || !item->isSelected()) {
            orma::showMessage(GetTekst(519));
            Wybor = -1;
            return;
        }
        WybranyPlik = item->text();
    }
    accept();
}

void TSelectFunkcja::BitBtn1Click()
{
    Anulowano = true;
    // Calls the base class by name, because this class's own reject() leads back here and would
    // recurse without end.
    ProgramDialog::reject();
}

void TSelectFunkcja::reject()
{
    // Escape is the "Zakończ program" button.
    BitBtn1Click();
}

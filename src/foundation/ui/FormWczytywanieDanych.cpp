#include "foundation/ui/FormWczytywanieDanych.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

TFormWczytywanieDanych* FormWczytywanieDanych = nullptr;

namespace {

struct FamilyRow
{
    int code;
    const char* caption;
};

// Rows from top to bottom with the family code the reader passes.
constexpr std::array<FamilyRow, TFormWczytywanieDanych::FamilyCount> Families = {{
    {1, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Osoby")},
    {2, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Związki")},
    {3, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Zdarzenia")},
    {4, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Zdjęcia")},
    {6, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Drzewa")},
    {5, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Zdjęcia grupowe")},
    {7, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Źródła")},
    {8, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Karty grobów")},
    {9, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Miejsca")},
}};

struct Phase
{
    int code;
    const char* text;
};

constexpr std::array<Phase, 6> Phases = {{
    {20, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Wyliczanie danych dynamicznych...")},
    {21, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Wyznaczanie liczby przodków...")},
    {22, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Wyznaczanie liczby potomków...")},
    {23, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Analiza miejsc...")},
    {24, QT_TRANSLATE_NOOP("TFormWczytywanieDanych", "Analiza zdjęć...")},
    {30, ""},
}};

int rowIndex(int code)
{
    for (std::size_t i = 0; i < Families.size(); ++i)
        if (Families[i].code == code)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TFormWczytywanieDanych::TFormWczytywanieDanych(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Wczytywanie danych"));
    // Opens centred on the screen; remembered positions store it so.
    setPositionRule(PositionRule::ScreenCenter);
    setClosesOnEscape(false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);

    auto* grid = new QGridLayout(this);
    for (std::size_t i = 0; i < Families.size(); ++i) {
        Row& row = m_rows[i];
        const int line = static_cast<int>(i);
        row.caption = new QLabel(tr(Families[i].caption), this);
        row.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.bar = new QProgressBar(this);
        row.bar->setTextVisible(false);
        row.bar->setRange(0, 1);
        row.bar->setValue(0);
        row.bar->setMinimumWidth(260);
        row.count = new QLabel(this);
        row.count->setMinimumWidth(60);
        grid->addWidget(row.caption, line, 0);
        grid->addWidget(row.bar, line, 1);
        grid->addWidget(row.count, line, 2);
    }
    LabelAkcja = new QLabel(this);
    LabelAkcja->setObjectName(QStringLiteral("LabelAkcja"));
    grid->addWidget(LabelAkcja, static_cast<int>(Families.size()), 0, 1, 3);
}

TFormWczytywanieDanych::~TFormWczytywanieDanych()
{
    if (FormWczytywanieDanych == this)
        FormWczytywanieDanych = nullptr;
}

const TFormWczytywanieDanych::Row* TFormWczytywanieDanych::rowOf(int code) const
{
    const int index = rowIndex(code);
    return index < 0 ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

TFormWczytywanieDanych::Row* TFormWczytywanieDanych::rowOf(int code)
{
    const int index = rowIndex(code);
    return index < 0 ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

QProgressBar* TFormWczytywanieDanych::progressBar(int code) const
{
    const Row* row = rowOf(code);
    return row ? row->bar : nullptr;
}

QLabel* TFormWczytywanieDanych::countLabel(int code) const
{
    const Row* row = rowOf(code);
    return row ? row->count : nullptr;
}

QLabel* TFormWczytywanieDanych::captionLabel(int code) const
{
    const Row* row = rowOf(code);
    return row ? row->caption : nullptr;
}

int TFormWczytywanieDanych::familyMaximum(int code) const
{
    const Row* row = rowOf(code);
    return row ? row->maximum : 0;
}

void TFormWczytywanieDanych::ResetPostep()
{
    for (Row& row : m_rows) {
        row.bar->setValue(0);
        row.count->clear();
    }
    LabelAkcja->clear();
    repaint();
}

void TFormWczytywanieDanych::PokazPostep(int code, int /*index*/, int value)
{
    if (Row* row = rowOf(code)) {
        if (row->bar->value() == 0) {
            row->maximum = value;
            // A range of 0..0 would draw a busy indicator; an empty family
            // keeps an empty bar.
            row->bar->setRange(0, qMax(value, 1));
            row->count->setText(QString::number(value));
            repaint();
        }
        // The bar never passes the family's count.
        row->bar->setValue(qMin(row->bar->value() + 1, row->maximum));
        return;
    }
    for (const Phase& phase : Phases) {
        if (phase.code == code) {
            LabelAkcja->setText(tr(phase.text));
            repaint();
            return;
        }
    }
}

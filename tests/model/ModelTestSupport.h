#pragma once

#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include <QSet>

#include <functional>
#include <ostream>
#include <variant>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace orma::test {

// Every program setting, the date settings and the model's globals as they
// were, put back when the scope ends, so a test may change any of them.
class SettingsSnapshot
{
public:
    SettingsSnapshot()
    {
        for (const SettingBinding& b : SettingsTable())
            m_values.append(current(b.holder));
        m_date = {KVData::FormatNumber, KVData::FormatText,    KVData::Language, KVData::UseSigns,
                  KVData::PlainSigns,   KVData::AddYearEnding, KVData::AboutWord};
        m_opis = OpisOsobyRaportu;
        m_formatImienin = UstawieniaGlobalne::gFormatDatyImienin;
    }
    ~SettingsSnapshot()
    {
        const auto& table = SettingsTable();
        for (int i = 0; i < table.size(); ++i)
            restore(table[i].holder, m_values[i]);
        KVData::FormatNumber = m_date.formatNumber;
        KVData::FormatText = m_date.formatText;
        KVData::Language = m_date.language;
        KVData::UseSigns = m_date.useSigns;
        KVData::PlainSigns = m_date.plainSigns;
        KVData::AddYearEnding = m_date.addYearEnding;
        KVData::AboutWord = m_date.aboutWord;
        OpisOsobyRaportu = m_opis;
        UstawieniaGlobalne::gFormatDatyImienin = m_formatImienin;
    }
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

private:
    static SettingBinding::Value current(const SettingBinding::Holder& h)
    {
        return std::visit([](auto* p) { return SettingBinding::Value(*p); }, h);
    }
    static void restore(const SettingBinding::Holder& h, const SettingBinding::Value& v)
    {
        std::visit([&v](auto* p) { *p = std::get<std::decay_t<decltype(*p)>>(v); }, h);
    }

    struct DateSettings
    {
        int formatNumber;
        QString formatText;
        QString language;
        bool useSigns;
        bool plainSigns;
        bool addYearEnding;
        QString aboutWord;
    };
    QList<SettingBinding::Value> m_values;
    DateSettings m_date;
    KV_OpisOsoby m_opis;
    int m_formatImienin;
};

// A database in use (gBaza), the clock pinned at 15 June 2024, noon, and the
// settings restored afterwards.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        Clock::SetFixedNow(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        OpisOsobyRaportu = KV_OpisOsoby();
        m_kodJezyka = gTeksty->KodJezyka;
        gTeksty->KodJezyka = QStringLiteral("PL");
    }
    void TearDown() override
    {
        Clock::UseSystemClock();
        gTeksty->KodJezyka = m_kodJezyka;
        gBaza = m_previous;
    }

    // A person with the id added to the database, after the setup ran on it.
    TDaneOsoby* osoba(int id, const std::function<void(TDaneOsoby&)>& setup = {})
    {
        auto* p = new TDaneOsoby;
        p->Id = id;
        if (setup)
            setup(*p);
        baza.AddOsoba(p);
        return p;
    }

    // A union of the two persons (-1 none) added to the database, spouses
    // resolved and entered in the persons' union lists.
    TRodzina* zwiazek(int id, int maz, int zona, const std::function<void(TRodzina&)>& setup = {})
    {
        auto* z = new TRodzina;
        z->ID = id;
        z->Maz = maz;
        z->Zona = zona;
        if (setup)
            setup(*z);
        baza.AddZwiazek(z);
        z->ResolveSpouses();
        if (TDaneOsoby* m = baza.FindOsoba(maz))
            m->Zwiazki.append(id);
        if (TDaneOsoby* k = baza.FindOsoba(zona))
            k->Zwiazki.append(id);
        return z;
    }

    SettingsSnapshot settings;
    KVBaza baza;

private:
    KVBaza* m_previous = nullptr;
    QString m_kodJezyka;
};

// A date from its stored form ("#115031900") or its plain form ("1900").
// The ids of the list's records whose visibility flag is set.
template <class T>
QSet<int> visibleIds(const OwnedList<T>& list, bool T::*widoczny, int T::*id)
{
    QSet<int> ids;
    for (const auto& r : list) {
        if ((*r).*widoczny)
            ids.insert((*r).*id);
    }
    return ids;
}

// A setup that fills one of a person's rarely filled texts.
inline std::function<void(TDaneOsoby&)> rareText(int pole, const QString& text)
{
    return [pole, text](TDaneOsoby& o) { o.SetRareText(pole, text); };
}

inline KVData data(const QString& text)
{
    KVData d;
    d.FromStoredText(text);
    return d;
}

// A typed date ("12-03-1900", "przed 1900").
inline KVData typed(const QString& text)
{
    KVData d;
    EXPECT_EQ(d.Parse(text), 1) << text.toStdString();
    return d;
}

// A group-photo marker of the person.
inline ZG_Element marker(int idOsoby)
{
    ZG_Element e;
    e.IdOsoby = idOsoby;
    return e;
}

inline int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace orma::test

#pragma once

// A family saved as a data file in a folder of the test, with the work
// folder and configuration folder of a publication beside it, and the
// publishing program's profile in force while a test runs.

#include "../model/ModelTestSupport.h"

#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/ProgramProfile.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/PrzygotowaniePublikacji.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace orma::test {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Every file below the folder, relative names, sorted.
inline QStringList filesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Sets the profile for the scope, the desktop program's again afterwards.
class ProfileScope
{
public:
    explicit ProfileScope(ProgramProfile p) { SetProgramProfile(p); }
    ~ProfileScope() { SetProgramProfile(ProgramProfile::Ormadesk); }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
};

class PublicationTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("praca"));
        QDir().mkpath(root + QStringLiteral("config"));
        opcje.Plik = root + QStringLiteral("rodzina.kv");
        opcje.Katalog = root + QStringLiteral("praca");
    }
    void TearDown() override
    {
        AwariaPublikacjiDlaTestow() = nullptr;
        SetProgramProfile(ProgramProfile::Ormadesk);
        ModelTest::TearDown();
    }

    // A small picture file of the test.
    QString picture(const QString& name)
    {
        const QString path = root + QStringLiteral("multimedia/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPG");
        return path;
    }
    TZdjecie* medium(int id, const QString& plik, int prywatne = 10)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Plik = plik;
        z->Prywatne = prywatne;
        z->Typ = TZdjecie::TypZdjecie;
        baza.AddZdjecie(z);
        return z;
    }
    TWidok* view(int id, int root, int tryb, const QString& nazwa)
    {
        auto* w = new TWidok;
        w->ID = id;
        w->cIdOsoby = root;
        w->Nazwa = nazwa;
        w->Ustawienia.Tryb = tryb;
        baza.Widoki.Append(w);
        return w;
    }
    // A monograph file of the record beside the data file.
    void monograph(int id, const QByteArray& text = "{\\rtf1 tekst}")
    {
        writeAll(root + QStringLiteral("rodzina_monografie/") + QString::number(id) + QStringLiteral(".rvf"), text);
    }

    // The family written as the data file, the database then emptied.
    void save()
    {
        QString blad;
        ASSERT_TRUE(DataModule().ZapiszBaze(baza, opcje.Plik, false, false, false, &blad)) << blad.toStdString();
        baza.Clear();
    }

    // The preparation as the publishing program runs it.
    PrzekazaniePublikacji prepare(orma::Progress* postep = nullptr, bool pdfs = true)
    {
        ProfileScope ormaweb(ProgramProfile::Ormaweb);
        return PrzygotujPublikacje(baza, opcje, grupy, root + QStringLiteral("config"), postep, pdfs);
    }

    QString work(const QString& name) const { return root + QStringLiteral("praca/") + name; }
    QString daneXml() const { return QString::fromUtf8(readAll(work(QStringLiteral("dane.xml")))); }

    QTemporaryDir dir;
    QString root;
    OpcjePublikacji opcje;
    GrupyDrzew grupy;
};

// Stops the run at its n-th question.
class StopAt : public orma::Progress
{
public:
    explicit StopAt(int n)
        : m_n(n)
    {
    }
    void setText(const QString&) override {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    bool stopRequested() const override { return ++m_asked >= m_n; }

private:
    int m_n;
    mutable int m_asked = 0;
};

} // namespace orma::test

#pragma once

#include <QString>

// The program's translatable texts, looked up by numeric id.
class GenTeksty
{
public:
    GenTeksty() = default;
    ~GenTeksty() = default;

    QString KodJezyka;
};

QString GetTekst(int id);

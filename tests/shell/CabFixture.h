#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

// A cabinet archive written by hand: one folder, stored without compression,
// holding the given files (name, contents) in that order. Enough for the
// reader to take, and free to name its entries in ways no packer would.
inline QByteArray MakeCab(const QList<QPair<QByteArray, QByteArray>>& files)
{
    auto u16 = [](QByteArray& b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    auto u32 = [](QByteArray& b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    QByteArray data;
    for (const auto& f : files)
        data += f.second;
    QByteArray fileEntries;
    quint32 offset = 0;
    for (const auto& f : files) {
        u32(fileEntries, quint32(f.second.size()));
        u32(fileEntries, offset);
        u16(fileEntries, 0);                                             // folder 0
        u16(fileEntries, quint16(((2024 - 1980) << 9) | (5 << 5) | 17)); // 17 May 2024
        u16(fileEntries, quint16((12 << 11) | (30 << 5)));               // 12:30
        u16(fileEntries, 0x20);                                          // archive
        fileEntries += f.first;
        fileEntries += '\0';
        offset += quint32(f.second.size());
    }
    // Data blocks of at most 32 KiB, without checksums.
    QByteArray blocks;
    int count = 0;
    for (int pos = 0; pos < data.size() || (count == 0 && !files.isEmpty()); pos += 32768) {
        const QByteArray chunk = data.mid(pos, 32768);
        u32(blocks, 0);
        u16(blocks, quint16(chunk.size()));
        u16(blocks, quint16(chunk.size()));
        blocks += chunk;
        ++count;
        if (data.isEmpty())
            break;
    }
    const quint32 header = 36, folder = 8;
    const quint32 filesAt = header + folder;
    const quint32 dataAt = filesAt + quint32(fileEntries.size());
    QByteArray cab("MSCF");
    u32(cab, 0);
    u32(cab, dataAt + quint32(blocks.size()));
    u32(cab, 0);
    u32(cab, filesAt);
    u32(cab, 0);
    cab += char(3);
    cab += char(1);
    u16(cab, 1);                     // folders
    u16(cab, quint16(files.size())); // files
    u16(cab, 0);                     // flags
    u16(cab, 0x1234);                // set id
    u16(cab, 0);                     // cabinet number
    u32(cab, dataAt);
    u16(cab, quint16(count));
    u16(cab, 0); // stored
    return cab + fileEntries + blocks;
}

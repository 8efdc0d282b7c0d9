#pragma once
// A reserved-word list of a kind, written as the words.

#include <QSet>
#include <QString>

#include <initializer_list>

namespace platform::kinds
{

inline QSet<QString> wordSet(std::initializer_list<const char*> words)
{
    QSet<QString> set;
    for (const char* word : words)
        set.insert(QString::fromLatin1(word));
    return set;
}

} // namespace platform::kinds

#pragma once
// The one place that gives the members of a generated class or module their names. Visual
// Basic tells names apart without regard to case, so two members whose identifiers differ in
// case only, or that map to one identifier (a blank and an underscore), would clash. The
// first member keeps its identifier; a later one that would clash takes it followed by '_'
// and the key column or columns that tell it apart. The same classes are written in VB6 and
// PL/SQL, whose names start with a letter (see letterFirstIdentifier): two names that map
// to one identifier there (1st and n1st) clash too.

#include "platform/ado/ado.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace generators
{

class MemberNames
{
public:
    // Marks names the class already holds (its fixed members), without taking them again.
    void reserve(const QStringList& identifiers);
    // The member name for `name` (a database name, mapped by vbIdentifier): its identifier
    // when no member holds it yet, else the identifier followed by '_' and `keyColumns`
    // joined by '_' (each mapped too), and a number after that where even this is taken.
    QString add(const QString& name, const QStringList& keyColumns = {});
    // Whether a member of this name (any case) is held.
    bool holds(const QString& identifier) const;
    // Whether `name` (a database name, or an identifier made of one) would take a member
    // of its own: neither its identifier nor its letter-first identifier is held.
    bool isFree(const QString& name) const;

private:
    void take(const QString& name, const QString& member);

    QSet<QString> taken_;       // folded case
    QSet<QString> letterFirst_; // the letter-first identifiers of the names held, folded
};

// The members every data class holds whatever its table: WhereClause, OrderClause, IsDirty,
// Init, and bool (its field z_bool beside each column's z_<column>); with stored procedures,
// rowid too (its field z_rowid).
QStringList fixedMembers(bool storedProcedures = false);

// The member names of a table's columns, in their order: the identifier of each, a later
// column whose identifier clashes with an earlier one's followed by '_' and a number, 2
// for the second of that identifier, and on.
// `fixed` are the class's own members the columns are named apart from.
QStringList columnMembers(const QList<platform::ado::Field>& columns,
                          const QStringList& fixed = fixedMembers());

// The columns whose member name is not their identifier (see columnMembers): name -> member.
QHash<QString, QString> toldApartColumns(const QList<platform::ado::Field>& columns,
                                         const QStringList& fixed = fixedMembers());

} // namespace generators

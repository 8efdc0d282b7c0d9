#include "generators/classmodule/class_lines.h"

#include "generators/common/vb_names.h"

namespace generators::classmodule
{

namespace
{

// The input member as it goes between the quotes of a literal in the generated SQL. Text
// values have their apostrophes doubled, so a value such as O'Brien cannot end the
// literal early or carry SQL of its own. A Variant member may hold Null, which Replace
// refuses; joined to "" first it reads as the empty text, as the plain concatenation did.
// A Variant joined bare takes any text, so it goes through CDec: a value that is no number
// stops with a type mismatch inside the method's error trap instead of becoming SQL.
QString inputMember(const ClassColumn& column)
{
    return QStringLiteral("zi_") +
           letterFirstIdentifier(column.member.isEmpty() ? column.name : column.member);
}

QString sqlValue(const ClassColumn& column)
{
    QString member = inputMember(column);
    if (column.sqlquote.isEmpty() && column.vbtype == QLatin1String("Variant"))
        return QStringLiteral("CDec(%1)").arg(member);
    if (column.sqlquote != QLatin1String("'"))
        return member;
    if (column.vbtype == QLatin1String("Variant"))
        member.prepend(QStringLiteral("\"\" & "));
    return QStringLiteral("Replace(%1, \"'\", \"''\")").arg(member);
}

// What follows "<column> in a where term of the operator `op`: the operator and the value
// between its quotes. A Variant text member holding Null, compared for equality, finds
// the rows whose value is NULL.
QString whereTerm(const ClassColumn& column, const QString& op)
{
    const QString compared =
        QStringLiteral("%1%2\" & %3 & \"%2\"").arg(op, column.sqlquote, sqlValue(column));
    if (op.trimmed() != u"=" || column.vbtype != u"Variant" || column.sqlquote != u"'")
        return compared;
    return QStringLiteral("\" & IIf(IsNull(%1), \" IS NULL\", \"%2)").arg(inputMember(column), compared);
}

Placeholders columnValues(const ClassColumn& column, const QString& op = QString())
{
    Placeholders values{{QStringLiteral("column"), column.name},
                        {QStringLiteral("vbtype"), column.vbtype},
                        {QStringLiteral("sqlquote"), column.sqlquote},
                        {QStringLiteral("value"), sqlValue(column)}};
    if (!op.isEmpty())
        values.append({QStringLiteral("term"), whereTerm(column, op)});
    if (!column.member.isEmpty())
        values.append({QStringLiteral("column#"), column.member});
    return values;
}

Placeholders tableValues(const ClassTable& table)
{
    return {{QStringLiteral("table"), table.table}};
}

} // namespace

void writeClassLines(ModuleFile& file, const LineTable& lines, const ClassTable& table,
                     const Placeholders& values, RowSets rows)
{
    QString op;
    for (const auto& [key, value] : values) {
        if (key == u"operator")
            op = value;
    }
    RowSet columns;
    for (const ClassColumn& column : table.columns)
        columns.append(columnValues(column, op));
    RowSet indexes;
    for (qsizetype n = 0; n < table.indexColumns.size(); ++n)
        indexes.append({{QStringLiteral("n"), QString::number(n + 1)},
                        {QStringLiteral("index_columns"), inVbString(table.indexColumns[n])}});
    rows.add(QStringLiteral("column"), columns)
        .add(QStringLiteral("index"), indexes)
        .add(QStringLiteral("key"), rowsOf(QStringLiteral("key_column"), table.keyColumns));
    writeLineTable(file, lines, tableValues(table) + values, rows);
}

void writeColumnGroups(ModuleFile& file, const LineTable& group, const ClassTable& table)
{
    for (const ClassColumn& column : table.columns)
        writeLineTable(file, group, columnValues(column) + tableValues(table));
}

} // namespace generators::classmodule

#include "generators/common/sql_names.h"

#include <QSet>

#include <initializer_list>

namespace generators
{

namespace
{

QSet<QString> wordSet(std::initializer_list<const char*> words)
{
    QSet<QString> set;
    for (const char* word : words)
        set.insert(QString::fromLatin1(word));
    return set;
}

// The words each database refuses as a bare name; the words it only keeps for itself in
// some places (SQLite's fallback words, PostgreSQL's non-reserved ones) name columns well.
const QSet<QString>& reservedWords(SqlKind kind)
{
    static const QSet<QString> none;
    static const QSet<QString> postgresql = wordSet(
        {"ALL",          "ANALYSE",      "ANALYZE",        "AND",          "ANY",
         "ARRAY",        "AS",           "ASC",            "ASYMMETRIC",   "AUTHORIZATION",
         "BINARY",       "BOTH",         "CASE",           "CAST",         "CHECK",
         "COLLATE",      "COLLATION",    "COLUMN",         "CONCURRENTLY", "CONSTRAINT",
         "CREATE",       "CROSS",        "CURRENT_CATALOG", "CURRENT_DATE", "CURRENT_ROLE",
         "CURRENT_SCHEMA", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER", "DEFAULT",
         "DEFERRABLE",   "DESC",         "DISTINCT",       "DO",           "ELSE",
         "END",          "EXCEPT",       "FALSE",          "FETCH",        "FOR",
         "FOREIGN",      "FREEZE",       "FROM",           "FULL",         "GRANT",
         "GROUP",        "HAVING",       "ILIKE",          "IN",           "INITIALLY",
         "INNER",        "INTERSECT",    "INTO",           "IS",           "ISNULL",
         "JOIN",         "LATERAL",      "LEADING",        "LEFT",         "LIKE",
         "LIMIT",        "LOCALTIME",    "LOCALTIMESTAMP", "NATURAL",      "NOT",
         "NOTNULL",      "NULL",         "OFFSET",         "ON",           "ONLY",
         "OR",           "ORDER",        "OUTER",          "OVERLAPS",     "PLACING",
         "PRIMARY",      "REFERENCES",   "RETURNING",      "RIGHT",        "SELECT",
         "SESSION_USER", "SIMILAR",      "SOME",           "SYMMETRIC",    "SYSTEM_USER",
         "TABLE",        "TABLESAMPLE",  "THEN",           "TO",           "TRAILING",
         "TRUE",         "UNION",        "UNIQUE",         "USER",         "USING",
         "VARIADIC",     "VERBOSE",      "WHEN",           "WHERE",        "WINDOW",
         "WITH"});
    static const QSet<QString> mariadb = wordSet(
        {"ACCESSIBLE", "ADD", "ALL", "ALTER", "ANALYZE", "AND", "AS", "ASC", "ASENSITIVE", "BEFORE",
         "BETWEEN", "BIGINT", "BINARY", "BLOB", "BOTH", "BY", "CALL", "CASCADE", "CASE", "CHANGE", "CHAR",
         "CHARACTER", "CHECK", "COLLATE", "COLUMN", "CONDITION", "CONSTRAINT", "CONTINUE", "CONVERT",
         "CREATE", "CROSS", "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
         "CURRENT_USER", "CURSOR", "DATABASE", "DATABASES", "DAY_HOUR", "DAY_MICROSECOND", "DAY_MINUTE",
         "DAY_SECOND", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELAYED", "DELETE", "DELETE_DOMAIN_ID",
         "DESC", "DESCRIBE", "DETERMINISTIC", "DISTINCT", "DISTINCTROW", "DIV", "DO_DOMAIN_IDS", "DOUBLE",
         "DROP", "DUAL", "EACH", "ELSE", "ELSEIF", "ENCLOSED", "ESCAPED", "EXCEPT", "EXISTS", "EXIT",
         "EXPLAIN", "FALSE", "FETCH", "FLOAT", "FLOAT4", "FLOAT8", "FOR", "FORCE", "FOREIGN", "FROM",
         "FULLTEXT", "GENERAL", "GRANT", "GROUP", "HAVING", "HIGH_PRIORITY", "HOUR_MICROSECOND",
         "HOUR_MINUTE", "HOUR_SECOND", "IF", "IGNORE", "IGNORE_DOMAIN_IDS", "IGNORE_SERVER_IDS", "IN",
         "INDEX", "INFILE", "INNER", "INOUT", "INSENSITIVE", "INSERT", "INT", "INT1", "INT2", "INT3",
         "INT4", "INT8", "INTEGER", "INTERSECT", "INTERVAL", "INTO", "IS", "ITERATE", "JOIN", "KEY",
         "KEYS", "KILL", "LEADING", "LEAVE", "LEFT", "LIKE", "LIMIT", "LINEAR", "LINES", "LOAD",
         "LOCALTIME", "LOCALTIMESTAMP", "LOCK", "LONG", "LONGBLOB", "LONGTEXT", "LOOP", "LOW_PRIORITY",
         "MASTER_HEARTBEAT_PERIOD", "MASTER_SSL_VERIFY_SERVER_CERT", "MATCH", "MAXVALUE", "MEDIUMBLOB",
         "MEDIUMINT", "MEDIUMTEXT", "MIDDLEINT", "MINUTE_MICROSECOND", "MINUTE_SECOND", "MOD",
         "MODIFIES", "NATURAL", "NOT", "NO_WRITE_TO_BINLOG", "NULL", "NUMERIC", "OFFSET", "ON",
         "OPTIMIZE", "OPTION", "OPTIONALLY", "OR", "ORDER", "OUT", "OUTER", "OUTFILE", "OVER",
         "PAGE_CHECKSUM", "PARSE_VCOL_EXPR", "PARTITION", "POSITION", "PRECISION", "PRIMARY",
         "PROCEDURE", "PURGE", "RANGE", "READ", "READS", "READ_WRITE", "REAL", "RECURSIVE",
         "REF_SYSTEM_ID", "REFERENCES", "REGEXP", "RELEASE", "RENAME", "REPEAT", "REPLACE", "REQUIRE",
         "RESIGNAL", "RESTRICT", "RETURN", "RETURNING", "REVOKE", "RIGHT", "RLIKE", "ROW_NUMBER", "ROWS",
         "SCHEMA", "SCHEMAS", "SECOND_MICROSECOND", "SELECT", "SENSITIVE", "SEPARATOR", "SET", "SHOW",
         "SIGNAL", "SLOW", "SMALLINT", "SPATIAL", "SPECIFIC", "SQL", "SQLEXCEPTION", "SQLSTATE",
         "SQLWARNING", "SQL_BIG_RESULT", "SQL_CALC_FOUND_ROWS", "SQL_SMALL_RESULT", "SSL", "STARTING",
         "STATS_AUTO_RECALC", "STATS_PERSISTENT", "STATS_SAMPLE_PAGES", "STRAIGHT_JOIN", "TABLE",
         "TERMINATED", "THEN", "TINYBLOB", "TINYINT", "TINYTEXT", "TO", "TRAILING", "TRIGGER", "TRUE",
         "UNDO", "UNION", "UNIQUE", "UNLOCK", "UNSIGNED", "UPDATE", "USAGE", "USE", "USING", "UTC_DATE",
         "UTC_TIME", "UTC_TIMESTAMP", "VALUES", "VARBINARY", "VARCHAR", "VARCHARACTER", "VARYING",
         "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "WRITE", "XOR", "YEAR_MONTH", "ZEROFILL"});
    static const QSet<QString> sqlite = wordSet(
        {"ADD", "ALL", "ALTER", "AND", "AS", "AUTOINCREMENT", "BETWEEN", "CASE", "CHECK", "COLLATE",
         "COMMIT", "CONSTRAINT", "CREATE", "CROSS", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
         "DEFAULT", "DEFERRABLE", "DELETE", "DISTINCT", "DROP", "ELSE", "ESCAPE", "EXCEPT", "EXISTS",
         "FOREIGN", "FROM", "FULL", "GLOB", "GROUP", "HAVING", "IN", "INDEX", "INDEXED", "INNER",
         "INSERT", "INTERSECT", "INTO", "IS", "ISNULL", "JOIN", "LEFT", "LIMIT", "NATURAL", "NOT",
         "NOTHING", "NOTNULL", "NULL", "ON", "OR", "ORDER", "OUTER", "PRIMARY", "REFERENCES", "RETURNING",
         "RIGHT", "ROLLBACK", "SELECT", "SET", "TABLE", "THEN", "TO", "TRANSACTION", "UNION", "UNIQUE",
         "UPDATE", "USING", "VALUES", "WHEN", "WHERE"});
    static const QSet<QString> access = wordSet(
        {"ADD", "ALL", "ALPHANUMERIC", "ALTER", "AND", "ANY", "AS", "ASC", "AUTOINCREMENT", "AVG",
         "BETWEEN", "BINARY", "BIT", "BOOLEAN", "BY", "BYTE", "CHAR", "CHARACTER", "COLUMN", "CONSTRAINT",
         "COUNT", "COUNTER", "CREATE", "CURRENCY", "DATABASE", "DATE", "DATETIME", "DELETE", "DESC",
         "DISALLOW", "DISTINCT", "DISTINCTROW", "DOUBLE", "DROP", "EXISTS", "FLOAT", "FLOAT4", "FLOAT8",
         "FOREIGN", "FROM", "GENERAL", "GROUP", "GUID", "HAVING", "IGNORE", "IMP", "IN", "INDEX",
         "INNER", "INSERT", "INT", "INTEGER", "INTEGER1", "INTEGER2", "INTEGER4", "INTO", "IS", "JOIN",
         "KEY", "LEFT", "LEVEL", "LIKE", "LOGICAL", "LONG", "LONGBINARY", "LONGTEXT", "MAX", "MEMO",
         "MIN", "MOD", "MONEY", "NOT", "NULL", "NUMBER", "NUMERIC", "OLEOBJECT", "ON", "OPTION", "OR",
         "ORDER", "OUTER", "OWNERACCESS", "PARAMETERS", "PERCENT", "PIVOT", "PRIMARY", "PROCEDURE",
         "REAL", "REFERENCES", "RIGHT", "SELECT", "SET", "SHORT", "SINGLE", "SMALLINT", "SOME", "STDEV",
         "STDEVP", "STRING", "SUM", "TABLE", "TABLEID", "TEXT", "TIME", "TIMESTAMP", "TOP", "TRANSFORM",
         "UNION", "UNIQUE", "UPDATE", "VALUE", "VALUES", "VAR", "VARBINARY", "VARCHAR", "VARP", "WHERE",
         "WITH", "YESNO"});
    switch (kind) {
    case SqlKind::postgresql:
        return postgresql;
    case SqlKind::mariadb:
        return mariadb;
    case SqlKind::sqlite:
        return sqlite;
    case SqlKind::access:
        return access;
    case SqlKind::other:
        break;
    }
    return none;
}

bool isBareCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

bool isSqlReservedWord(SqlKind kind, const QString& word)
{
    return reservedWords(kind).contains(word.toUpper());
}

SqlNames::SqlNames(SqlDialect dialect) : known_(true), dialect_(std::move(dialect))
{
    dialect_.quote = dialect_.quote.trimmed();
    if (dialect_.quote.isEmpty())
        dialect_.quote = QStringLiteral("\"");
}

bool SqlNames::needsQuotes(const QString& name) const
{
    if (!known_ || name.isEmpty())
        return false;
    if (name.front().isDigit())
        return true;
    for (const QChar c : name) {
        if (!isBareCharacter(c))
            return true;
        if (dialect_.kind == SqlKind::postgresql && c >= u'A' && c <= u'Z')
            return true;
    }
    return isSqlReservedWord(dialect_.kind, name);
}

QString SqlNames::quoted(const QString& name) const
{
    if (dialect_.kind == SqlKind::access)
        return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
    const QString& q = dialect_.quote;
    return q + QString(name).replace(q, q + q) + q;
}

QString SqlNames::name(const QString& name) const
{
    return needsQuotes(name) ? quoted(name) : name;
}

QString SqlNames::alias(const QString& prefix, const QString& column) const
{
    return needsQuotes(column) ? quoted(prefix + column) : prefix + column;
}

} // namespace generators

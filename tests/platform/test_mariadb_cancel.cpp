// Cancel on MariaDB: the statement is stopped by KILL QUERY of its connection's id, sent
// from a second connection, and the connection itself is fit for the next statement (it is
// not given up and opened again).
#include "platform/ado/ado.h"
#include "support/fixture_db.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace platform::ado;

namespace
{

QString firstValue(Connection& connection, const QString& sql)
{
    Recordset rows;
    if (!connection.query(sql, &rows).ok || rows.eof())
        return QStringLiteral("?");
    return rows.value(0);
}

} // namespace

class MariadbCancelTest : public QObject
{
    Q_OBJECT

    QString mariadb_;

private slots:
    void initTestCase()
    {
        if (!testsupport::mariadbAvailable())
            QSKIP("no MariaDB test server");
        mariadb_ = testsupport::mariadbFixture(QStringLiteral("shop_mariadb.sql"));
        QVERIFY(!mariadb_.isEmpty());
    }

    // A statement that runs 30 s on the server, asked to stop once it runs: the call returns
    // well before the connection would be given up, nothing of it runs on the server any
    // more, and the same connection answers the next statement.
    void sleepStopsAndTheConnectionGoesOn()
    {
        Connection connection;
        QVERIFY(connection.open(mariadb_).ok);
        const QString session = firstValue(connection, QStringLiteral("SELECT CONNECTION_ID()"));
        QVERIFY(session != u"?");

        QElapsedTimer sinceCancel;
        QTimer::singleShot(500, this, [&] {
            sinceCancel.start();
            connection.cancelRunning();
        });
        QElapsedTimer clock;
        clock.start();
        Recordset rows;
        const Status status = connection.query(QStringLiteral("SELECT SLEEP(30)"), &rows);
        const qint64 took = clock.elapsed();
        QVERIFY(sinceCancel.isValid());
        const qint64 afterCancel = sinceCancel.elapsed();
        qInfo("SLEEP(30) ended %lld ms after Cancel (%lld ms in all)", afterCancel, took);
        // KILL QUERY ends SLEEP early: it then gives 1, or the statement fails as cancelled.
        QVERIFY2(status.cancelled || (status.ok && !rows.eof() && rows.value(0) == u"1"),
                 qPrintable(status.message));
        // Well within the grace after which a call that does not stop loses its connection.
        QVERIFY2(afterCancel < 800, qPrintable(QString::number(afterCancel)));

        QCOMPARE(connection.state(), int(adStateOpen));
        QCOMPARE(firstValue(connection, QStringLiteral("SELECT CONNECTION_ID()")), session);
        QTRY_COMPARE(
            firstValue(connection, QStringLiteral("SELECT count(*) FROM information_schema.processlist "
                                                  "WHERE info LIKE 'SELECT SLEEP(30)%'")),
            QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(MariadbCancelTest)
#include "test_mariadb_cancel.moc"

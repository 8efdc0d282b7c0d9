/*
 * Passes each action on to the one Connection object and the three data controls. The string is
 * kept in string_, so open() and the catalogue's reopen both use it. close shuts the connection
 * and every data control, while dropLostLink shuts only the connection.
 */
#include "generation_ui/session_connection.h"

namespace generation_ui
{

void SessionConnection::setString(const QString& connectionString)
{
    string_ = connectionString;
    // The data controls take the new string here, but nothing is reopened until open() is called.
    for (platform::ado::DataControl* data : {&Data2, &data3, &data4})
        data->setConnectionString(connectionString);
}

platform::ado::Status SessionConnection::open()
{
    return db_cnx.open(string_);
}

bool SessionConnection::connected() const
{
    // Any state other than open, such as still connecting, reads as not connected.
    return db_cnx.state() == platform::ado::adStateOpen;
}

void SessionConnection::close()
{
    db_cnx.close();
    for (platform::ado::DataControl* data : {&Data2, &data3, &data4})
        data->closeConnection();
}

void SessionConnection::dropLostLink()
{
    db_cnx.close();
}

void SessionConnection::allowNewTries()
{
    // Only data3 and data4 are reset; Data2, which feeds the browser's grid, is left as it is.
    for (platform::ado::DataControl* data : {&data3, &data4})
        data->allowNewTry();
}

void SessionConnection::setCatalogueTimeLimit(std::chrono::milliseconds limit)
{
    db_cnx.setCatalogueTimeLimit(limit);
    for (platform::ado::DataControl* data : {&Data2, &data3, &data4})
        data->setCatalogueTimeLimit(limit);
}

platform::ado::Status SessionConnection::openSchema(int kind, const QList<QVariant>& restrictions,
                                                    platform::ado::Recordset* out)
{
    return db_cnx.openSchema(kind, restrictions, out);
}

generators::AdoCatalogue SessionConnection::catalogue(generators::RunCatalogueCache* cache)
{
    // The Oracle run opens the connection again through open(), like every other open.
    return generators::AdoCatalogue(
        db_cnx, [this] { return open(); }, data3, data4, cache);
}

} // namespace generation_ui


    'Foreign Keys - Join Classes
    Public Shared Function GetEMPLOYEES_DEPTSReader(ByVal z_EMPLOYEES_DEPTS as EMPLOYEES_DEPTS) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "EMPLOYEES.ID AS A_ID"
        z_sql = z_sql & ", EMPLOYEES.BOSS_ID AS A_BOSS_ID"
        z_sql = z_sql & ", EMPLOYEES.DEPT_ID AS A_DEPT_ID"
        z_sql = z_sql & ", EMPLOYEES.NAME AS A_NAME"
        z_sql = z_sql & ", DEPTS.ID AS B_ID"
        z_sql = z_sql & ", DEPTS.TITLE AS B_TITLE"
        z_sql = z_sql & " from EMPLOYEES,DEPTS"
        z_sql = z_sql & z_sep & "EMPLOYEES.DEPT_ID=DEPTS.ID": z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.EMPLOYEES_ID then z_sql = z_sql & z_sep & "EMPLOYEES.ID='" & Replace(z_EMPLOYEES_DEPTS.EMPLOYEES_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.EMPLOYEES_BOSS_ID then z_sql = z_sql & z_sep & "EMPLOYEES.BOSS_ID='" & Replace(z_EMPLOYEES_DEPTS.EMPLOYEES_BOSS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.EMPLOYEES_DEPT_ID then z_sql = z_sql & z_sep & "EMPLOYEES.DEPT_ID='" & Replace(z_EMPLOYEES_DEPTS.EMPLOYEES_DEPT_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.EMPLOYEES_NAME then z_sql = z_sql & z_sep & "EMPLOYEES.NAME" & IIf(z_EMPLOYEES_DEPTS.EMPLOYEES_NAME Is Nothing, " IS NULL", "='" & Replace(z_EMPLOYEES_DEPTS.EMPLOYEES_NAME, "'", "''") & "'"): z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.DEPTS_ID then z_sql = z_sql & z_sep & "DEPTS.ID='" & Replace(z_EMPLOYEES_DEPTS.DEPTS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_DEPTS.IsDirty.DEPTS_TITLE then z_sql = z_sql & z_sep & "DEPTS.TITLE" & IIf(z_EMPLOYEES_DEPTS.DEPTS_TITLE Is Nothing, " IS NULL", "='" & Replace(z_EMPLOYEES_DEPTS.DEPTS_TITLE, "'", "''") & "'"): z_sep = " and "
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Dim rdr As OleDBDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Shared Function GetEMPLOYEES_EMPLOYEESReader(ByVal z_EMPLOYEES_EMPLOYEES as EMPLOYEES_EMPLOYEES) As IDataReader
        Dim cnx As OleDBConnection = Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "A.ID AS A_ID"
        z_sql = z_sql & ", A.BOSS_ID AS A_BOSS_ID"
        z_sql = z_sql & ", A.DEPT_ID AS A_DEPT_ID"
        z_sql = z_sql & ", A.NAME AS A_NAME"
        z_sql = z_sql & ", B.ID AS B_ID"
        z_sql = z_sql & ", B.BOSS_ID AS B_BOSS_ID"
        z_sql = z_sql & ", B.DEPT_ID AS B_DEPT_ID"
        z_sql = z_sql & ", B.NAME AS B_NAME"
        z_sql = z_sql & " from EMPLOYEES A,EMPLOYEES B"
        z_sql = z_sql & z_sep & "A.BOSS_ID=B.ID": z_sep = " and "
        z_sql = z_sql & z_sep & "A.BOSS_ID=B.ID": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_ID then z_sql = z_sql & z_sep & "A.ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_BOSS_ID then z_sql = z_sql & z_sep & "A.BOSS_ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_BOSS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_DEPT_ID then z_sql = z_sql & z_sep & "A.DEPT_ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_DEPT_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_NAME then z_sql = z_sql & z_sep & "A.NAME" & IIf(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_NAME Is Nothing, " IS NULL", "='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_NAME, "'", "''") & "'"): z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_ID_BOSS_ID then z_sql = z_sql & z_sep & "B.ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_ID_BOSS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_BOSS_ID_BOSS_ID then z_sql = z_sql & z_sep & "B.BOSS_ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_BOSS_ID_BOSS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_DEPT_ID_BOSS_ID then z_sql = z_sql & z_sep & "B.DEPT_ID='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_DEPT_ID_BOSS_ID, "'", "''") & "'": z_sep = " and "
        If z_EMPLOYEES_EMPLOYEES.IsDirty.EMPLOYEES_NAME_BOSS_ID then z_sql = z_sql & z_sep & "B.NAME" & IIf(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_NAME_BOSS_ID Is Nothing, " IS NULL", "='" & Replace(z_EMPLOYEES_EMPLOYEES.EMPLOYEES_NAME_BOSS_ID, "'", "''") & "'"): z_sep = " and "
        Dim cmd As New OleDBCommand(z_sql, cnx)
        Dim rdr As OleDBDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function


End Class
End NameSpace

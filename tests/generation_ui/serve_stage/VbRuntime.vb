' The Visual Basic runtime functions the generated code calls that the compiler's embedded
' runtime (-vbruntime*) does not hold, for the serve stage alone: Mono has no Visual Basic
' runtime library. Each follows the documented behaviour of its namesake, Nothing and ""
' included.
Public Module VbRuntimeFunctions

    ' Expression with Find replaced by Replacement, from the character Start (1-based) on,
    ' at most Count times (-1: every time); the text before Start is not returned.
    ' An empty or missing Expression, or a Start past its end, gives Nothing; an empty Find
    ' gives Expression from Start.
    Public Function Replace(ByVal Expression As String, ByVal Find As String, ByVal Replacement As String, _
                            Optional ByVal Start As Integer = 1, Optional ByVal Count As Integer = -1) As String
        If Count < -1 Then Throw New System.ArgumentException("Count")
        If Start <= 0 Then Throw New System.ArgumentException("Start")
        If Expression Is Nothing OrElse Start > Expression.Length Then Return Nothing
        Dim rest As String = Expression.Substring(Start - 1)
        If Find Is Nothing OrElse Find.Length = 0 OrElse Count = 0 Then Return rest
        If Replacement Is Nothing Then Replacement = ""
        Dim result As New System.Text.StringBuilder()
        Dim at As Integer = 0
        Dim done As Integer = 0
        Do
            Dim found As Integer = rest.IndexOf(Find, at, System.StringComparison.Ordinal)
            If found < 0 OrElse (Count <> -1 AndAlso done = Count) Then Exit Do
            result.Append(rest, at, found - at).Append(Replacement)
            at = found + Find.Length
            done += 1
        Loop
        Return result.Append(rest, at, rest.Length - at).ToString()
    End Function

    ' Whether Expression is the database's NULL (DBNull); Nothing is not.
    Public Function IsDBNull(ByVal Expression As Object) As Boolean
        Return TypeOf Expression Is System.DBNull
    End Function

    ' TruePart when Expression holds, else FalsePart; both are evaluated by the caller. Typed
    ' by its parts, where the library's returns Object: the embedded runtime has no late
    ' binding for an Object joined to a String.
    Public Function IIf(Of T)(ByVal Expression As Boolean, ByVal TruePart As T, ByVal FalsePart As T) As T
        If Expression Then Return TruePart
        Return FalsePart
    End Function

End Module

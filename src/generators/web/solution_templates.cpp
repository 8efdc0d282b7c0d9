/*
 * Holds the fixed text blocks from which the files of a Visual Basic web solution are written:
 * assembly info, Global.asax with its class and resource file, the project file, the web info file
 * and the solution file. Each block is a LineTable that gives a name, the placeholders it uses
 * (written between angle brackets in its text) and the text itself. The project file is built from
 * several blocks in order: the head, one reference block per reference, the imports and fixed
 * files, one block per module, one block per page table, then the tail. That order is needed
 * because each block closes the XML elements that the block before it left open.
 * solutionLineTables returns all twelve blocks so other code can go through them together.
 */
#include "generators/web/solution_templates.h"

namespace generators::web::templates
{

// Kept as a view on a string literal, which lasts for the whole program, so the view can never
// dangle.
const QStringView kFrameworkToken = u"b77a5c561934e089";

// Each text is a raw string that ends at the first )" pair, so the text itself must never contain
// that pair. This block uses no placeholders. Every attribute except CLSCompliant and the version
// is left empty. The version 1.0.* leaves the build and revision numbers to the compiler.
const LineTable kAssemblyInfo{u"solution assembly info", {}, {}, uR"(
Imports System.Reflection
Imports System.Runtime.InteropServices
<Assembly: AssemblyTitle(<dq><dq>)>
<Assembly: AssemblyDescription(<dq><dq>)>
<Assembly: AssemblyCompany(<dq><dq>)>
<Assembly: AssemblyProduct(<dq><dq>)>
<Assembly: AssemblyCopyright(<dq><dq>)>
<Assembly: AssemblyTrademark(<dq><dq>)>
<Assembly: CLSCompliant(True)>
<Assembly: AssemblyVersion(<dq>1.0.*<dq>)>
)"};

// Inherits names the project's Global class, which kGlobalAsaxClass declares as [Global]. The
// brackets let a keyword serve as the class name, so the two blocks must keep the same name.
const LineTable kGlobalAsax{u"solution global asax", {u"project"}, {}, uR"(
<%@ Application Codebehind=<dq>Global.asax.vb<dq> Inherits=<dq><project:id>.Global<dq> %>
)"};

// <xsdns> and <msdatans> fill the two namespace attributes of the schema. <fxtoken> appears twice,
// in both the Reader and the Writer type names, so the two lines always name the same assembly
// key.
const LineTable kGlobalAsaxResx{u"solution global asax resx", {u"xsdns", u"msdatans", u"fxtoken"}, {}, uR"(
<?xml version=<dq>1.0<dq> encoding=<dq>utf-8<dq> ?>
    <lt>root>
        <xsd:schema id=<dq>root<dq> xmlns=<dq><dq> xmlns:xsd=<dq><xsdns><dq> xmlns:msdata=<dq><msdatans><dq>>
            <xsd:element name=<dq>root<dq> msdata:IsDataSet=<dq>true<dq>>
                <xsd:complexType>
                    <xsd:choice maxOccurs=<dq>unbounded<dq>>
                        <xsd:element name=<dq>data<dq>>
                            <xsd:complexType>
                                <xsd:sequence>
                                    <xsd:element name=<dq>value<dq> type=<dq>xsd:string<dq> minOccurs=<dq>0<dq> msdata:Ordinal=<dq>1<dq> />
                                    <xsd:element name=<dq>comment<dq> type=<dq>xsd:string<dq> minOccurs=<dq>0<dq> msdata:Ordinal=<dq>2<dq> />
                                </xsd:sequence>
                                <xsd:attribute name=<dq>name<dq> type=<dq>xsd:string<dq> />
                                <xsd:attribute name=<dq>type<dq> type=<dq>xsd:string<dq> />
                                <xsd:attribute name=<dq>mimetype<dq> type=<dq>xsd:string<dq> />
                            </xsd:complexType>
                        </xsd:element>
                        <xsd:element name=<dq>resheader<dq>>
                            <xsd:complexType>
                                <xsd:sequence>
                                    <xsd:element name=<dq>value<dq> type=<dq>xsd:string<dq> minOccurs=<dq>0<dq> msdata:Ordinal=<dq>1<dq> />
                                </xsd:sequence>
                                <xsd:attribute name=<dq>name<dq> type=<dq>xsd:string<dq> use=<dq>required<dq> />
                            </xsd:complexType>
                        </xsd:element>
                    </xsd:choice>
                </xsd:complexType>
            </xsd:element>
        </xsd:schema>
        <resheader name=<dq>ResMimeType<dq>>
            <lt>value>text/microsoft-resx</value>
        </resheader>
        <resheader name=<dq>Version<dq>>
            <lt>value>1.0.0.0</value>
        </resheader>
        <resheader name=<dq>Reader<dq>>
            <lt>value>System.Resources.ResXResourceReader, System.Windows.Forms, Version=1.0.3300.0, Culture=neutral, PublicKeyToken=<fxtoken></value>
        </resheader>
        <resheader name=<dq>Writer<dq>>
            <lt>value>System.Resources.ResXResourceWriter, System.Windows.Forms, Version=1.0.3300.0, Culture=neutral, PublicKeyToken=<fxtoken></value>
        </resheader>
    </root>
)"};

// This block has no placeholders, so every solution gets the same Global.asax.vb, and its event
// handlers are left as empty stubs.
const LineTable kGlobalAsaxClass{u"solution global asax class", {}, {}, uR"(
Imports System.Web
Imports System.Web.SessionState
Public Class [Global]
    Inherits System.Web.HttpApplication
#Region <dq> Component Designer Generated Code <dq>
    Public Sub New()
        MyBase.New()
        InitializeComponent()
        'Add any initialization after the InitializeComponent() call
    End Sub
    Private components As System.ComponentModel.IContainer
    'NOTE: The following procedure is required by the Component Designer
    'It can be modified using the Component Designer.
    'Do not modify it using the code editor.
    <System.Diagnostics.DebuggerStepThrough()> Private Sub InitializeComponent()
        components = New System.ComponentModel.Container()
    End Sub
#End Region
    Sub Application_Start(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires when the application is started
    End Sub
    Sub Session_Start(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires when the session is started
    End Sub
    Sub Application_BeginRequest(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires at the beginning of each request
    End Sub
    Sub Application_AuthenticateRequest(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires upon attempting to authenticate the use
    End Sub
    Sub Application_Error(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires when an error occurs
    End Sub
    Sub Session_End(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires when the session ends
    End Sub
    Sub Application_End(ByVal sender As Object, ByVal e As EventArgs)
        ' Fires when the application ends
    End Sub
End Class
)"};

// Opens the project file and leaves <References> open: kProjectReference blocks follow, and
// kProjectImportsAndFiles closes the list. <guid> must be the same value given to kSolution, which
// refers to the project by it.
const LineTable kProjectHead{u"solution project head", {u"guid", u"project"}, {}, uR"(
<VisualStudioProject>
    <VisualBasic
        ProjectType = <dq>Web<dq>
        ProjectGuid = <dq><guid><dq>
    >
        <Build>
            <Settings
                AssemblyName = <dq><project:id><dq>
                AssemblyOriginatorKeyMode = <dq>None<dq>
                DefaultClientScript = <dq>JScript<dq>
                DefaultHTMLPageLayout = <dq>Flow<dq>
                DefaultTargetSchema = <dq>IE50<dq>
                DelaySign = <dq>false<dq>
                OutputType = <dq>Library<dq>
                OptionCompare = <dq>Binary<dq>
                OptionExplicit = <dq>On<dq>
                OptionStrict = <dq>Off<dq>
                RootNamespace = <dq><project:id><dq>
            >
                <Config
                    Name = <dq>Debug<dq>
                />
                <Config
                    Name = <dq>Release<dq>
                />
            </Settings>
            <References>
)"};

// Written once for each referenced assembly, between the head and the imports block. <refname> and
// <refassembly> fill its two attributes. With no references, the head is followed directly by the
// imports block and the list is empty.
const LineTable kProjectReference{u"solution project reference", {u"refname", u"refassembly"}, {}, uR"(
                <Reference
                    Name = <dq><refname><dq>
                    AssemblyName = <dq><refassembly><dq>
                />
)"};

// Closes the references, lists the fixed imports and the six files every solution has, then leaves
// <Include> open for the module and page entries that follow.
const LineTable kProjectImportsAndFiles{u"solution project imports and files", {}, {}, uR"(
            </References>
            <Imports>
                <Import Namespace = <dq>Microsoft.VisualBasic<dq> />
                <Import Namespace = <dq>System<dq> />
                <Import Namespace = <dq>System.Collections<dq> />
                <Import Namespace = <dq>System.Configuration<dq> />
                <Import Namespace = <dq>System.Data<dq> />
                <Import Namespace = <dq>System.Drawing<dq> />
                <Import Namespace = <dq>System.Web<dq> />
                <Import Namespace = <dq>System.Web.UI<dq> />
                <Import Namespace = <dq>System.Web.UI.HtmlControls<dq> />
                <Import Namespace = <dq>System.Web.UI.WebControls<dq> />
            </Imports>
        </Build>
        <Files>
            <Include>
                <File
                    RelPath = <dq>AssemblyInfo.vb<dq>
                    SubType = <dq>Code<dq>
                    BuildAction = <dq>Compile<dq>
                />
                <File
                    RelPath = <dq>Global.asax<dq>
                    BuildAction = <dq>Content<dq>
                />
                <File
                    RelPath = <dq>Global.asax.vb<dq>
                    DependentUpon = <dq>Global.asax<dq>
                    SubType = <dq>Code<dq>
                    BuildAction = <dq>Compile<dq>
                />
                <File
                    RelPath = <dq>Global.asax.resx<dq>
                    DependentUpon = <dq>Global.asax.vb<dq>
                    BuildAction = <dq>EmbeddedResource<dq>
                />
                <File
                    RelPath = <dq>Styles.css<dq>
                    BuildAction = <dq>Content<dq>
                />
                <File
                    RelPath = <dq>Web.config<dq>
                    BuildAction = <dq>Content<dq>
                />
)"};

// One entry per data-access module, placed under Data_Access. <module> must include its extension,
// because this block adds none.
const LineTable kProjectModuleFile{u"solution project module file", {u"module"}, {}, uR"(
                <File
                    RelPath = <dq>Data_Access\<module><dq>
                    SubType = <dq>Code<dq>
                    BuildAction = <dq>Compile<dq>
                />
)"};

// One pair per edit page: the .aspx content file and its code-behind, which depends on it. Both
// names are built from <table> in the same way, so with table Orders, edit_Orders.aspx.vb depends
// on edit_Orders.aspx.
const LineTable kProjectPageFiles{u"solution project page files", {u"table"}, {}, uR"(
                <File
                    RelPath = <dq>User_Interface\edit_<table>.aspx<dq>
                    BuildAction = <dq>Content<dq>
                />
                <File
                    RelPath = <dq>User_Interface\edit_<table>.aspx.vb<dq>
                    DependentUpon = <dq>edit_<table>.aspx<dq>
                    SubType = <dq>ASPXCodeBehind<dq>
                    BuildAction = <dq>Compile<dq>
                />
)"};

// Closes Include, Files and the project itself. It must be written last, after every module and
// page entry.
const LineTable kProjectTail{u"solution project tail", {}, {}, uR"(
            </Include>
        </Files>
    </VisualBasic>
</VisualStudioProject>
)"};

// <webroot> is joined to <project> with nothing in between, so the root must end in its own
// separator. With project Shop, the path ends in Shop/Shop.vbproj.
const LineTable kWebInfo{u"solution web info", {u"webroot", u"project"}, {}, uR"(
<VisualStudioUNCWeb>
    <Web URLPath = <dq><webroot><project>/<project>.vbproj<dq> />
</VisualStudioUNCWeb>
)"};

// Builds the same root and project path as kWebInfo. <guid> appears in the Project line and in all
// four configuration lines, so all five take the one value that the project file's head also
// carries.
const LineTable kSolution{u"solution solution", {u"project", u"webroot", u"guid"}, {}, uR"(
Microsoft Visual Studio Solution File, Format Version 8.00
Project(<dq>{F184B08F-C81C-45F6-A57F-5ABD9991F28F}<dq>) = <dq><project><dq>, <dq><webroot><project>/<project>.vbproj<dq>, <dq><guid><dq>
    ProjectSection(ProjectDependencies) = postProject
    EndProjectSection
EndProject
Global
    GlobalSection(SolutionConfiguration) = preSolution
        Debug = Debug
        Release = Release
    EndGlobalSection
    GlobalSection(ProjectConfiguration) = postSolution
        <guid>.Debug.ActiveCfg = Debug|.NET
        <guid>.Debug.Build.0 = Debug|.NET
        <guid>.Release.ActiveCfg = Release|.NET
        <guid>.Release.Build.0 = Release|.NET
    EndGlobalSection
    GlobalSection(ExtensibilityGlobals) = postSolution
    EndGlobalSection
    GlobalSection(ExtensibilityAddIns) = postSolution
    EndGlobalSection
EndGlobal
)"};

// Returns pointers to constants at namespace scope, which live for the whole program, so callers
// may keep them. There are twelve, in the order they are defined, and a new block must be added
// here as well as defined.
QList<const LineTable*> solutionLineTables()
{
    return {&kAssemblyInfo,
            &kGlobalAsax,
            &kGlobalAsaxResx,
            &kGlobalAsaxClass,
            &kProjectHead,
            &kProjectReference,
            &kProjectImportsAndFiles,
            &kProjectModuleFile,
            &kProjectPageFiles,
            &kProjectTail,
            &kWebInfo,
            &kSolution};
}

} // namespace generators::web::templates

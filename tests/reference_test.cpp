// The classes' reference pages and help patches: each page says what its
// plug-in registers, each help patch runs clean, the reader refuses broken
// pages, and `sprung help` and `sprung classes` show the pages.
#include "runner_support.h"
#include "sprung/reference.h"

#include <algorithm>
#include <set>

using namespace sprung;
using namespace sprung::reference;
using namespace sprung::runner_testing;

namespace {

// Reads the page folder of the source tree on the first call and keeps it in a static, so the
// tests that share this shelf pay for one read and see the same pages. Those tests hold it against
// other views of the same classes: the summaries from list_classes, the help patches, and what the
// sprung command prints or writes. The reader tests leave it alone and parse small texts from
// page_text or files in a temporary folder, so broken input never reaches the shared shelf.
const ReferenceShelf& source_pages() {
    static const ReferenceShelf shelf = read_reference_folder(SPRUNG_REFERENCE_SOURCE_DIR);
    return shelf;
}

// The classes that come as plug-ins of this build, not the built-in ones.
std::vector<ClassSummary> plugin_classes() {
    std::vector<ClassSummary> plugins;
    // A class counts as a plug-in when a file named after it with .so stands in the build's
    // plug-in folder. The summary is moved out because the loop has no further use for it.
    for (ClassSummary& summary : list_classes(default_plugin_dirs()))
        if (std::filesystem::exists(std::filesystem::path(SPRUNG_TEST_PLUGIN_DIR) / (summary.name + ".so")))
            plugins.push_back(std::move(summary));
    return plugins;
}

// A multiset ignores the order of the methods but still counts repeats, so a page that documents
// bang twice differs from a class that registers it once.
std::multiset<std::string> method_names(const ClassReference& page) {
    std::multiset<std::string> names;
    for (const Method& method : page.methods) names.insert(method.name);
    return names;
}

// Wraps a body in a valid root element, so a test case spells out only the part it is about. The
// name is always thing, which a test can set against a file name that says otherwise.
std::string page_text(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<c74object name=\"thing\" module=\"sprung\" category=\"Tests\">\n" + body +
           "</c74object>\n";
}

}  // namespace

TEST(ReferencePages, EachPageSaysWhatItsPluginRegisters) {
    const ReferenceShelf& shelf = source_pages();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(shelf.problems.empty()) << shelf.problems.front();
    const std::vector<ClassSummary> plugins = plugin_classes();
    // An exact count keeps the loop below from passing over an empty or shortened list. Adding or
    // removing a plug-in means changing this number.
    EXPECT_EQ(plugins.size(), 26u);
    std::set<std::string> documented;
    for (const ClassSummary& summary : plugins) {
        SCOPED_TRACE(summary.name);
        const ClassReference* page = shelf.find(summary.name);
        // The lines below dereference page, so a missing page ends the whole test here instead of
        // going on to the next class.
        ASSERT_NE(page, nullptr) << "no " << summary.name << ".maxref.xml";
        documented.insert(page->name);
        EXPECT_FALSE(page->digest.empty());
        EXPECT_FALSE(page->description.empty());
        EXPECT_EQ(static_cast<int>(page->inlets.size()), summary.inlets);
        EXPECT_EQ(static_cast<int>(page->outlets.size()), summary.outlets);
        // Compares in both directions at once: a message without documentation fails, and so does
        // a documented method that the class does not register.
        EXPECT_EQ(method_names(*page), std::multiset<std::string>(summary.messages.begin(), summary.messages.end()));
        for (const Port& port : page->outlets) EXPECT_FALSE(port.digest.empty()) << "outlet " << port.id;
        for (const Method& method : page->methods) EXPECT_FALSE(method.digest.empty()) << method.name;
        // A see-also name has to lead to another page of the same shelf, so renaming a class also
        // means updating the pages that mention it.
        for (const std::string& other : page->see_also) EXPECT_NE(shelf.find(other), nullptr) << other;
    }
    // The loop above goes from plug-ins to pages; this one goes back and catches a page left
    // behind by a class that is no longer built.
    for (const ClassReference& page : shelf.pages) EXPECT_TRUE(documented.contains(page.name)) << page.name;
}

TEST(ReferencePages, EachHelpPatchShowsItsClassAndRunsClean) {
    TempDir dir;
    for (const ClassReference& page : source_pages().pages) {
        SCOPED_TRACE(page.name);
        const std::filesystem::path patch = std::filesystem::path(SPRUNG_HELP_SOURCE_DIR) / (page.name + ".maxhelp");
        ASSERT_TRUE(std::filesystem::exists(patch));
        // The patch is loaded in this process to look at its boxes, then run below through the
        // command, where exit status and output can be checked.
        Runner runner(patch, {default_plugin_dirs(), {}, 1000});
        const auto& boxes = runner.boxes();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const PatchBox& box) { return box.class_name() == page.name; }));
        // The print box is what gives the run something to write, which the check for non-empty
        // output below relies on.
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const PatchBox& box) { return box.class_name() == "print"; }));
        CommandResult result = run_sprung({"run", patch.string()}, dir.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out, "");
    }
}

TEST(ReferenceReader, ReadsThePartsOfAPage) {
    // The body carries traps for the reader: a line break inside the digest that must shrink to
    // one space, inline tags whose text must stay, a <br/> that must separate two words, and
    // digests nested in the metadata and attribute lists that must not replace the page's own.
    const ClassReference page = parse_reference(page_text(R"(
  <digest>Does
     a thing</digest>
  <description>Takes <m>bang</m> and<br/>sends <o>print</o>.</description>
  <metadatalist><metadata name="author">x</metadata><digest>not the class's</digest></metadatalist>
  <objarglist>
    <objarg name="size" optional="1" type="float"><digest>Size</digest><description>Default 1.</description></objarg>
  </objarglist>
  <inletlist><inlet id="0" type="anything"><digest>All</digest></inlet></inletlist>
  <outletlist>
    <outlet id="0" type="float"><digest>Left</digest></outlet>
    <outlet id="1" type="bang"><digest>Right</digest></outlet>
  </outletlist>
  <methodlist>
    <method name="go"><arglist><arg name="speed" optional="0" type="float" /></arglist><digest>Go</digest></method>
    <method name="bang"><arglist /><digest>Step</digest></method>
  </methodlist>
  <attributelist><attribute name="a"><digest>skipped</digest></attribute></attributelist>
  <seealsolist><seealso name="other" /></seealsolist>
)"),
                                                "thing.maxref.xml");
    EXPECT_EQ(page.name, "thing");
    EXPECT_EQ(page.module, "sprung");
    EXPECT_EQ(page.category, "Tests");
    EXPECT_EQ(page.digest, "Does a thing");
    EXPECT_EQ(page.description, "Takes bang and sends print.");
    ASSERT_EQ(page.arguments.size(), 1u);
    EXPECT_EQ(page.arguments[0].name, "size");
    EXPECT_EQ(page.arguments[0].type, "float");
    EXPECT_TRUE(page.arguments[0].optional);
    EXPECT_EQ(page.arguments[0].digest, "Size");
    EXPECT_EQ(page.arguments[0].description, "Default 1.");
    ASSERT_EQ(page.inlets.size(), 1u);
    ASSERT_EQ(page.outlets.size(), 2u);
    EXPECT_EQ(page.outlets[1].id, 1);
    EXPECT_EQ(page.outlets[1].type, "bang");
    EXPECT_EQ(page.outlets[1].digest, "Right");
    ASSERT_EQ(page.methods.size(), 2u);
    EXPECT_EQ(page.methods[0].name, "go");
    ASSERT_EQ(page.methods[0].arguments.size(), 1u);
    // The argument says optional="0", so this shows that the value is read and not just the
    // presence of the attribute; size above covers "1".
    EXPECT_FALSE(page.methods[0].arguments[0].optional);
    EXPECT_EQ(page.methods[1].digest, "Step");
    EXPECT_TRUE(page.methods[1].arguments.empty());
    EXPECT_EQ(page.see_also, std::vector<std::string>{"other"});
}

// Each case pairs a text with a fragment its error must contain. The inlet case shows that ids
// count from 0 in order: a first inlet with id 1 is refused with "expected 0".
TEST(ReferenceReader, RefusesBrokenPagesSayingWhere) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<c74object name=\"thing\"><digest>x</c74object>", "p.xml:1:"},
        {"<refpage name=\"thing\" />", "its root is <refpage>, not <c74object>"},
        {"<c74object />", "<c74object> has no name=\"...\""},
        {page_text("<inletlist><inlet id=\"1\" type=\"float\" /></inletlist>"), "<inlet> id=\"1\": expected 0"},
        {page_text("<outletlist><outlet id=\"0\" /></outletlist>"), "<outlet> has no type=\"...\""},
        {page_text("<objarglist><objarg name=\"a\" type=\"float\" optional=\"yes\" /></objarglist>"),
         "optional=\"yes\": 0 or 1"},
        {page_text("<methodlist><method><arglist /></method></methodlist>"), "<method> has no name=\"...\""},
        {"", "malformed XML"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            parse_reference(text, "p.xml");
            // Reached only if the parser did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so this demands that the message
            // begin with the file name the caller passed.
            EXPECT_EQ(std::string(e.what()).rfind("p.xml:", 0), 0u) << e.what();
        }
    }
}

TEST(ReferenceReader, AFolderReportsPagesThatCannotBeReadAndKeepsTheOthers) {
    TempDir dir;
    write_text(dir / "thing.maxref.xml", page_text("<digest>Fine</digest>"));
    // The text is well formed, but page_text names the class thing while the file is called other,
    // so only the check against the file name can refuse it.
    write_text(dir / "other.maxref.xml", page_text(""));
    write_text(dir / "broken.maxref.xml", "<c74object");
    write_text(dir / "notes.txt", "not a page");
    const ReferenceShelf shelf = read_reference_folder(dir.path());
    ASSERT_EQ(shelf.pages.size(), 1u);
    EXPECT_EQ(shelf.find("thing")->digest, "Fine");
    EXPECT_EQ(shelf.find("other"), nullptr);
    // Two problems for four files: notes.txt counts neither as a page nor as a problem. The checks
    // below also fix the order, broken before other, although the files were written the other way
    // round.
    ASSERT_EQ(shelf.problems.size(), 2u);
    EXPECT_NE(shelf.problems[0].find("broken.maxref.xml:"), std::string::npos) << shelf.problems[0];
    EXPECT_NE(shelf.problems[1].find("documents thing, but its file name says other"), std::string::npos)
        << shelf.problems[1];
    // A folder that does not exist gives an empty shelf and no exception.
    EXPECT_TRUE(read_reference_folder(dir / "no-such-folder").pages.empty());
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary folder.
// Commands run there, which is why a relative output name such as classes.html is later found
// under dir.
class SprungHelp : public ::testing::Test {
protected:
    CommandResult sprung(const std::vector<std::string>& args) { return run_sprung(args, dir.path()); }
    TempDir dir;
};

TEST_F(SprungHelp, PrintsAClassPage) {
    CommandResult result = sprung({"help", "spring2D"});
    ASSERT_EQ(result.status, 0) << result.err;
    const ClassReference* page = source_pages().find("spring2D");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(result.out.rfind("spring2D - " + page->digest + "\n", 0), 0u) << result.out;
    for (const char* part : {"\nArguments", "spring2D [name:symbol] [L:float] [K:float] [D:float] [D2:float]",
                             "\nInlets", "\nOutlets", "\nMessages:\n", "\n  position2D2 [x:float] [y:float]\n",
                             "\nSee also: body2D gauge2D link\n"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part;
    // The line break and two spaces tie the match to the start of an indented line, so a method
    // name mentioned in running text does not count.
    for (const Method& method : page->methods) EXPECT_NE(result.out.find("\n  " + method.name), std::string::npos);
    const std::string help_line = "\nThe help patch shows it at work:\n  sprung run ";
    const std::size_t help_at = result.out.find(help_line);
    ASSERT_NE(help_at, std::string::npos);
    // What follows the help line must be just the path and a final line break, so this text has to
    // come last in the output. The line break is cut off below before the path is opened, and the
    // file found there must equal the patch in the source tree.
    const std::string patch = result.out.substr(help_at + help_line.size());
    EXPECT_TRUE(patch.ends_with("/share/sprung/help/spring2D.maxhelp\n")) << patch;
    EXPECT_EQ(read_text(patch.substr(0, patch.size() - 1)),
              read_text(std::filesystem::path(SPRUNG_HELP_SOURCE_DIR) / "spring2D.maxhelp"));
    // The page fits a terminal; only the help patch's path may be longer.
    std::istringstream lines(result.out.substr(0, help_at));
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(SprungHelp, AClassWithoutAPageIsListedAndSaysSo) {
    CommandResult result = sprung({"help", "metro"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Without a page the command falls back to the summary of inlets, outlets and messages, and
    // still succeeds.
    EXPECT_EQ(result.out.rfind("metro (2 inlets, 1 outlet): bang ", 0), 0u) << result.out;
    EXPECT_NE(result.out.find(" stop"), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("\nmetro has no reference page here.\n")) << result.out;
}

TEST_F(SprungHelp, FindsAUsersPluginAndThePageBesideIt) {
    const std::filesystem::path plugins = dir / "plugins";
    std::filesystem::create_directory(plugins);
    // The plug-in gets a folder of its own, reached only through --plugins; the same request
    // without that option must end with status 2.
    std::filesystem::copy_file(std::filesystem::path(SPRUNG_USER_PLUGIN_DIR) / "double.so", plugins / "double.so");
    CommandResult listed = sprung({"help", "double", "--plugins", plugins.string()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "double (1 inlet, 1 outlet): float\ndouble has no reference page here.\n");
    EXPECT_EQ(sprung({"help", "double"}).status, 2);

    // Only now does the page join the plug-in, so the same command shows both outcomes: first the
    // bare summary, then the page.
    std::filesystem::copy_file(std::filesystem::path(SPRUNG_TEMPLATE_DIR) / "double.maxref.xml",
                               plugins / "double.maxref.xml");
    CommandResult page = sprung({"help", "double", "--plugins", plugins.string()});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.out.rfind("double - Sends twice each float it gets\n", 0), 0u) << page.out;
    EXPECT_NE(page.out.find("\n  float value:float\n"), std::string::npos) << page.out;
    // No help patch was copied beside the plug-in, so the page must not offer one.
    EXPECT_EQ(page.out.find("help patch"), std::string::npos) << page.out;
}

TEST_F(SprungHelp, RefusesWhatIsNoClass) {
    // The cases are a missing name, an unknown name, a name that is a path, and a class name
    // combined with --html. Each must give status 2 with the message on the error stream and
    // nothing on standard output.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"help"}, {"help", "nosuchclass"}, {"help", "../mass"}, {"help", "mass", "--html", "x.html"}}) {
        CommandResult result = sprung(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_NE(result.err, "") << args.back();
        EXPECT_EQ(result.out, "") << args.back();
    }
}

TEST_F(SprungHelp, WritesOnePageOfEveryClass) {
    CommandResult result = sprung({"help", "--html", "classes.html"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string html = read_text(dir / "classes.html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    for (const ClassReference& page : source_pages().pages) {
        // The section id and the link to it are checked as a pair, since a link works only if its
        // target has the same name.
        EXPECT_NE(html.find("<section id=\"" + page.name + "\">"), std::string::npos) << page.name;
        EXPECT_NE(html.find("<a href=\"#" + page.name + "\">"), std::string::npos) << page.name;
    }
    // The comparison signs of a description are escaped.
    EXPECT_NE(html.find("Rmin &lt;= d &lt; Rmax"), std::string::npos);
    // A page that cannot be written gives status 1, unlike the 2 for a request that is refused,
    // and the missing folder must not be created on the way.
    EXPECT_EQ(sprung({"help", "--html", "no-such-folder/classes.html"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

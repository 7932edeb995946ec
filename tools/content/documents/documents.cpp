/*
 * Turns YAML documents into template and data assets. All of them are read before any is expanded,
 * so a document may use another whatever the order of the files. Expansion fills in parameters,
 * then works through the tree from the children up and replaces each "use" with the expanded
 * document it names. Results without arguments are kept for the next user.
 */
#include "content/documents/documents.h"

#include <span>

#include "content/documents/overrides.h"
#include "content/documents/parameters.h"
#include "content/project/project.h"

namespace tessaly::content {
namespace {

using base::Value;

struct Document {
  Source source;
  /// Null when the file could not be parsed.
  Value tree;
  std::optional<Value> parameters;
  /// The result with the default parameters, once it has been asked for.
  std::optional<Value> expanded;
  // Raised while the document is being expanded, so meeting it again means that it uses itself.
  bool isExpanding = false;

  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  std::string FileName() const { return source.name.substr(source.name.rfind('/') + 1); }
  /// A part exists only to be used, so it need not be complete.
  bool IsPart() const { return FileName().starts_with('_'); }
};

/// The documents by bundle and name.
class Library {
 public:
  void Read(const Source& source) {
    // The entry is made before parsing. If that fails its tree stays null, and users hear that the
    // document has an error instead of that it does not exist.
    Document& document = _documents[{source.bundle, source.name}];
    document.source = source;
    Value tree = source.ReadYaml();
    if (!tree.IsMap()) source.Fail(1, "a template or data asset is a map");
    document.parameters = TakeMember(tree, "params");
    document.tree = std::move(tree);
  }

  void AddTo(Project& project) {
    for (auto& [key, document] : _documents) {
      if (document.IsPart() || document.tree.IsNull()) continue;
      project.Try(document.source.Origin(), [&] { Add(project, document.source, Expand(document, std::nullopt)); });
    }
  }

 private:
  static void Add(Project& project, const Source& source, Value tree) {
    BuiltAsset asset{.kind = engine::AssetKind::Template, .origin = source.Origin()};
    // A "type" member makes a data asset, whose other members become its fields.
    if (std::optional<Value> type = TakeMember(tree, "type")) {
      asset.kind = engine::AssetKind::Data;
      asset.description.Set("type", std::move(*type));
      asset.description.Set("fields", std::move(tree));
    } else {
      asset.description = std::move(tree);
    }
    project.Add(source.bundle, source.name, std::move(asset));
  }

  Document& Find(const Value& name, const std::string& bundle) {
    // The caller's own bundle comes first, so its document hides a built-in one of the same name.
    auto found = _documents.find({bundle, name.AsText()});
    if (found == _documents.end()) found = _documents.find({kBuiltIn, name.AsText()});
    if (found == _documents.end()) name.Fail("there is no template '" + name.AsText() + "' to use");
    if (found->second.tree.IsNull()) name.Fail("'" + name.AsText() + "' has an error of its own");
    if (found->second.isExpanding) name.Fail("'" + name.AsText() + "' uses itself");
    return found->second;
  }

  Value Expand(Document& document, const std::optional<Value>& arguments) {
    if (!arguments && document.expanded) return *document.expanded;
    Value tree = document.tree;
    if (document.parameters || arguments) SubstituteIn(tree, Bind(document, arguments));
    // Asked before expansion, since a used template brings its own name along. A document
    // "shop/ok" that uses "_button" would otherwise be called "button" and not "ok".
    const bool isNamed = tree.Find("name");

    document.isExpanding = true;
    try {
      ExpandNode(tree, document.source.bundle);
    } catch (...) {
      // The build goes on with other documents after an error, and a flag left up would make them
      // report a false cycle.
      document.isExpanding = false;
      throw;
    }
    document.isExpanding = false;

    if (!isNamed && !tree.Find("type")) tree.Set("name", document.FileName().substr(document.IsPart() ? 1 : 0));
    // A result with arguments fits only that one use, so it is not kept.
    if (!arguments) document.expanded = tree;
    return tree;
  }

  static Value Bind(const Document& document, const std::optional<Value>& arguments) {
    Value parameters = document.parameters.value_or(Value::Map());
    if (!arguments) return parameters;
    // Arguments replace defaults: size 10 and color red, given size 20, become size 20 and color
    // red.
    for (const auto& [name, argument] : arguments->AsMap()) {
      if (!parameters.Find(name)) argument.Fail("'" + document.source.name + "' has no parameter '" + name + "'");
      parameters.Set(name, argument);
    }
    return parameters;
  }

  void ExpandNode(Value& node, const std::string& bundle) {
    // Children are expanded first, in the bundle of the document that wrote them and not in that
    // of the template used.
    ExpandChildren(node, bundle);
    const std::optional<Value> use = TakeMember(node, "use");
    if (!use) return;
    std::optional<Value> arguments = TakeMember(node, "with");
    // This has to come before Expand marks the used template, or a template handed to itself as an
    // argument would look like a cycle.
    if (arguments) ExpandArguments(*arguments, bundle);
    Value used = Expand(Find(*use, bundle), arguments);
    // Errors found later then point to the place of use.
    used.SetOrigin(node.Origin());
    // What the node says wins over what it uses: data is merged by members, a template takes
    // overrides.
    if (used.Find("type")) {
      Merge(used, std::move(node));
    } else {
      OverrideNode(used, std::move(node));
    }
    node = std::move(used);
  }

  /// Nodes handed in belong to the caller: they see its bundle, and may use the very template that they go into.
  void ExpandArguments(Value& arguments, const std::string& bundle) {
    for (auto& [name, argument] : arguments.AsMap()) {
      for (Value& item : argument.IsList() ? std::span(argument.AsList()) : std::span(&argument, 1)) {
        ExpandNode(item, bundle);
      }
    }
  }

  void ExpandChildren(Value& node, const std::string& bundle) {
    if (Value* children = node.Find("children"); children && children->IsList()) {
      for (Value& child : children->AsList()) ExpandNode(child, bundle);
    }
    if (Value* overrides = node.Find("override")) {
      // Changes are not nodes of their own, so only the children they add can have a "use"
      // resolved here.
      for (auto& [path, changes] : overrides->AsMap()) ExpandChildren(changes, bundle);
    }
  }

  std::map<std::pair<std::string, std::string>, Document> _documents;
};

}  // namespace

void BuildDocuments(Project& project) {
  Library library;
  project.ForEach("*.yaml", [&](const Source& source) { library.Read(source); });
  library.AddTo(project);
}

}  // namespace tessaly::content

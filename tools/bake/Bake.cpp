/*
 * Bakes a content folder into game outputs in passes that share one list of jobs and one catalog
 * of addresses. Planning reads the sources, registers their addresses and queues jobs, with a key
 * hashed from what goes into each. Execution skips the jobs whose outputs already carry their key,
 * runs the others on worker threads or on the calling one, and stores what they made. If the
 * report is still ok, outputs that no job owns are removed and the loose ones are built into a
 * package. The catalog is filled during planning, so a job that runs later can look up any
 * address.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "bake/ArtOptions.h"
#include "bake/Catalog.h"
#include "bake/Hash.h"
#include "bake/Locks.h"
#include "bake/OutputFolder.h"
#include "bake/Package.h"
#include "bake/PanelRegistry.h"
#include "bake/RenderCache.h"
#include "bake/SoundRecipe.h"
#include "bake/SoundRender.h"
#include "bake/TableStage.h"
#include "bake/TemplateCompiler.h"
#include "bake/WorkPool.h"
#include "bake/Yaml.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Bake {

namespace {

using Engine::Bytes;
using Engine::Json;
using Engine::Path;

/// The package stage writes it, beside what the bake writes into resources/.
constexpr const char* PackageListFile = "resources/BuildinFileManifest.json";
constexpr const char* PanelRegistryAddress = "UIPanelConfig";
// The configuration with this address is also kept in memory, because the package step takes the
// package's name and its audio scrambling from it.
constexpr const char* ResourceConfigName = "ResConfigSO";
constexpr const char* DefaultPackageName = "DefaultPackage";
constexpr const char* SoundPrefix = "Audio_";

// Name decides how a source is routed and serves as its label in messages, while Full is used to
// open it. Keeping the two apart means that messages do not depend on where the content folder
// lies.
struct SourceFile {
    /// Relative to the content folder, with '/'.
    std::string Name;
    Path Full;
};

/// Sorted by name, so that every bake meets the sources in the same order. Hidden files are skipped.
std::vector<SourceFile> ListSources(const Path& root) {
    std::vector<SourceFile> files;
    std::error_code failure;
    if (!std::filesystem::is_directory(root, failure))
        throw Engine::Error("there is no content folder {}", root.string());
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string().starts_with('.')) {
            // Skipping the entry alone would still let the iterator descend into a hidden folder,
            // so its contents are ruled out here too.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back({it->path().lexically_relative(root).generic_string(), it->path()});
    }
    // A directory iterator gives no promised order, so the sort is what makes the job list, and
    // the order of errors from planning, repeatable.
    std::ranges::sort(files, {}, &SourceFile::Name);
    return files;
}

/// "art/ui/Card.svg" → "Card"; "templates/Brush.anim.yaml" → "Brush".
std::string AddressOf(const std::string& name) {
    std::string stem = Path(name).filename().string();
    // The longer suffixes come first because the first match wins: with ".yaml" ahead,
    // "Brush.anim.yaml" would give "Brush.anim" instead of "Brush". A name with none of these
    // suffixes is its own address, extension included.
    for (std::string_view suffix : {".anim.yaml", ".controller.yaml", ".yaml", ".json", ".svg"}) {
        if (stem.ends_with(suffix)) return stem.substr(0, stem.size() - suffix.size());
    }
    return stem;
}

// "art/ui/Card.svg" gives "art/ui", that gives "art", and "art" gives the empty string. Calling it
// repeatedly therefore climbs to the content folder and ends there, which the search for folder
// options relies on.
std::string FolderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

/// The bake itself, by its version and its program: a new build of it makes every output again, since the types
/// that templates are checked against may have changed.
std::string ToolIdentity() {
    Hash hash;
    hash.Add(Version);
    std::error_code failure;
    const Path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // Where the link to the running program cannot be read, the identity rests on the version
    // alone. Otherwise path, size and modification time stand in for the program's content, which
    // is not read.
    if (!failure) {
        hash.Add(program.string());
        hash.Add(std::to_string(std::filesystem::file_size(program, failure)));
        hash.Add(std::to_string(std::filesystem::last_write_time(program, failure).time_since_epoch().count()));
    }
    return hash.Hex();
}

// One unit of work and the files it gives. Planning fills the first part; Execute fills Made or
// Failure. A job that was up to date keeps both empty, and that is how the storing loop tells it
// from one that ran.
struct Job {
    std::string Source;
    /// Relative to the output folder.
    std::vector<std::string> Outputs;
    // Has to cover everything that can change the outputs or the outcome of the checks in Make,
    // because a job whose outputs already carry this key is not run at all.
    std::string Key;
    // Set for drawings and sounds. Their Make runs beside other jobs, so whatever it shares with
    // them must bear use from several threads.
    bool OnWorker = false;
    /// One content for each output, in order. Throws "file:line: reason".
    std::function<std::vector<Bytes>()> Make;

    std::vector<Bytes> Made;
    std::string Failure;
};

// Indented by two spaces and closed with a newline. Several keys are hashed from these very bytes,
// so a change of format here also remakes those outputs.
Bytes JsonBytes(const Json& json) {
    return json.dump(2) + "\n";
}

// Holds the state of a single bake. Many jobs capture `this`, so the object has to stay in place
// until Execute has returned.
class Baker {
public:
    explicit Baker(const Options& options)
        : _options(options),
          _tool(ToolIdentity()),
          _cache(options.CacheDir),
          _sounds(options.CacheDir),
          _output(options.OutputDir) {}

    // Stale files go before the package is built, since the package is made from the whole loose
    // folder and would otherwise take them in. After an error neither step runs, so the earlier
    // outputs without a job stay. The report is moved out at the end, so a Baker serves for one
    // run.
    Report Run() {
        Plan();
        Execute();
        if (_report.IsOk()) {
            RemoveStale();
            Package();
        }
        std::ranges::sort(_report.Written);
        return std::move(_report);
    }

private:
    // Planning: every source read, every address known, every job keyed. Cheap, on this thread.

    void Plan() {
        // Sources are first sorted into kinds, because the order in which kinds are planned
        // matters: templates need the sprite jobs to exist, and tables and controllers need the
        // finished catalog. Folder options are read during this sorting, so they are complete
        // before the first drawing is planned, wherever their file comes in the order.
        const std::vector<SourceFile> sources = ListSources(_options.ContentDir);
        std::vector<SourceFile> drawings, clips, controllers, resources, tables, sounds;
        std::map<std::string, TemplateCompiler::Source> templates;
        for (const SourceFile& file : sources) {
            const std::string& name = file.Name;
            if (name.starts_with("art/")) {
                if (name.ends_with(".svg")) drawings.push_back(file);
                if (Path(name).filename() == "bake.yaml") ReadFolderOptions(file);
            } else if (name.starts_with("templates/") || name.starts_with("animations/")) {
                // Clips and controllers may lie in either folder, but a plain .yaml is a template
                // only under "templates/". Under "animations/" it matches no branch and is passed
                // over.
                if (name.ends_with(".anim.yaml")) {
                    clips.push_back(file);
                } else if (name.ends_with(".controller.yaml")) {
                    controllers.push_back(file);
                } else if (name.ends_with(".yaml") && name.starts_with("templates/")) {
                    Try(name, [&] {
                        const std::string address = AddressOf(name);
                        _catalog.Add(address, AssetKind::Template, name);
                        // Reached only when the catalog took the address. If Add throws, the
                        // source is not recorded, so each template handed to the compiler also has
                        // a catalog entry.
                        templates[address] = {name, Engine::Files::Read(file.Full)};
                        _templateOutputs[address] = "loose/" + address + ".template";
                    });
                }
            } else if (name.starts_with("resources/") && (name.ends_with(".yaml") || name.ends_with(".json"))) {
                resources.push_back(file);
            } else if (name.starts_with("tables/") && name.ends_with(".yaml")) {
                Try(name, [&] { _catalog.Add(AddressOf(name), AssetKind::Text, name); });
                tables.push_back(file);
            } else if (name.starts_with("audio/") && name.ends_with(".yaml")) {
                sounds.push_back(file);
            }
        }
        // Comes before the templates are compiled because some resources are templates themselves
        // and join the same map, so templates of both folders are compiled together.
        for (const SourceFile& file : resources) PlanResource(file, templates);
        // Before the drawings: the longest work of all, the music, starts first.
        for (const SourceFile& file : sounds) PlanSound(file);
        for (const SourceFile& file : drawings) PlanDrawing(file);
        for (const SourceFile& file : clips) PlanAnimation(file, AssetKind::Clip);
        for (const SourceFile& file : controllers) PlanAnimation(file, AssetKind::Controller);
        PlanFonts();
        // The registry's own job is queued later, with the templates, but its address must be
        // taken now so that the digest below includes it.
        Try("(panel registry)", [&] { _catalog.Add(PanelRegistryAddress, AssetKind::Text, "(panel registry)"); });
        // Every address is known from here on.
        const std::string catalog = _catalog.Digest();
        for (const SourceFile& file : clips) FinishAnimation(file, AssetKind::Clip, catalog);
        for (const SourceFile& file : controllers) FinishAnimation(file, AssetKind::Controller, catalog);
        PlanTemplates(std::move(templates), catalog);
        // Runs last because the table check asks the catalog which addresses are sprites. The
        // tables' own addresses were added during the sorting above, so they are part of the
        // digest already.
        if (!tables.empty()) Try("tables/", [&] { PlanTables(tables); });
    }

    // Stores the options of one folder under its name, and those of its "files" map under each
    // drawing's full name. Nothing is merged here; PlanDrawing picks and orders the sources that
    // apply to it.
    void ReadFolderOptions(const SourceFile& file) {
        Try(file.Name, [&] {
            OptionSource source{file.Name, file.Full.parent_path(),
                                ParseYaml(Engine::Files::Read(file.Full), file.Name)};
            CheckOptionKeys(source, true);
            if (const YAML::Node files = source.Map.IsMap() ? source.Map["files"] : YAML::Node()) {
                if (!files.IsMap()) Fail(file.Name, files, "\"files\" maps drawings to their options");
                for (const auto& entry : files) {
                    const std::string drawing = ScalarText(entry.first, file.Name, "a drawing's name");
                    std::error_code failure;
                    if (!std::filesystem::is_regular_file(source.Folder / drawing, failure)) {
                        Fail(file.Name, entry.first, "there is no drawing {} beside it", drawing);
                    }
                    OptionSource own{file.Name, source.Folder, entry.second};
                    CheckOptionKeys(own, false);
                    // The key has the same form as SourceFile::Name: "Card.svg" listed in
                    // "art/ui/bake.yaml" becomes "art/ui/Card.svg". The list lets several files
                    // speak of one drawing, as a folder above may name it by a longer path.
                    _fileOptions[FolderOf(file.Name) + "/" + drawing].push_back(std::move(own));
                }
            }
            _folderOptions[FolderOf(file.Name)] = std::move(source);
        });
    }

    void PlanResource(const SourceFile& file, std::map<std::string, TemplateCompiler::Source>& templates) {
        Try(file.Name, [&] {
            const std::string address = AddressOf(file.Name);
            Bytes text = Engine::Files::Read(file.Full);
            if (file.Name.ends_with(".yaml")) {
                const YAML::Node root = ParseYaml(text, file.Name);
                // Any one of these four keys at the top level makes the file a template, so a YAML
                // configuration cannot have a field by one of these names. A .json resource is not
                // tested and is always a configuration.
                const bool isTemplate =
                    root.IsMap() && (root["components"] || root["children"] || root["include"] || root["transform"]);
                if (isTemplate) {
                    _catalog.Add(address, AssetKind::Template, file.Name);
                    templates[address] = {file.Name, std::move(text)};
                    // This prefix does more than place the file: PlanTemplates looks for it to
                    // decide whether the sprites that a template names must be copied into
                    // resources/ too.
                    _templateOutputs[address] = "resources/" + address + ".template";
                    return;
                }
                _catalog.Add(address, AssetKind::Configuration, file.Name);
                AddConfiguration(file.Name, address, ReadConfiguration(root, file.Name, address));
            } else {
                _catalog.Add(address, AssetKind::Configuration, file.Name);
                Json json;
                try {
                    json = Json::parse(text);
                } catch (const Json::exception& damage) {
                    throw Engine::Error("{}: {}", file.Name, damage.what());
                }
                if (!json.is_object()) throw Engine::Error("{}: a configuration asset is a map of fields", file.Name);
                // The message is passed as a function and put together only for a key that fails
                // the check.
                CheckConfigurationFields(json, address, [&](const std::string& key) -> std::string {
                    return fmt::format("{}: {} has no field '{}'", file.Name, address, key);
                });
                AddConfiguration(file.Name, address, std::move(json));
            }
        });
    }

    /// A configuration asset whose type is registered under its name may only set that type's fields.
    template <class Message>
    static void CheckConfigurationFields(const Json& fields, const std::string& name, Message message) {
        const Engine::TypeInfo* type = Engine::Types::Find(name);
        // With no registered type, or with one that has a Factory, there is no field list to hold
        // the asset to, so any key passes.
        if (!type || type->Factory) return;
        for (const auto& [key, value] : fields.items()) {
            if (!type->FindField(key)) throw Engine::Error("{}", message(key));
        }
    }

    // Makes the same field check as the JSON path, but on the YAML nodes, because Fail can then
    // point at the offending key. The converted JSON no longer carries that position.
    static Json ReadConfiguration(const YAML::Node& root, const std::string& file, const std::string& name) {
        if (!root.IsMap()) Fail(file, root, "a configuration asset is a map of fields");
        const Json json = YamlToJson(root, file);
        const Engine::TypeInfo* type = Engine::Types::Find(name);
        if (type && !type->Factory) {
            for (const auto& entry : root) {
                if (!type->FindField(entry.first.Scalar())) {
                    Fail(file, entry.first, "{} has no field '{}'", name, entry.first.Scalar());
                }
            }
        }
        return json;
    }

    void AddConfiguration(const std::string& file, const std::string& name, Json fields) {
        // Copied before the bytes are made, for Package to read once all jobs have run. Without
        // such an asset the member stays an empty object.
        if (name == ResourceConfigName) _resourceConfig = fields;
        // The content is finished during planning, so the key can be hashed from the result
        // itself, and Make only hands it back. Sharing the pointer spares a copy of the bytes
        // whenever the job's function is copied.
        auto bytes = std::make_shared<const Bytes>(JsonBytes(fields));
        AddJob({.Source = file,
                .Outputs = {"resources/" + name + ".json"},
                .Key = Key({"configuration", *bytes}),
                .Make = [bytes] { return std::vector<Bytes>{*bytes}; }});
    }

    /// A layer's name follows the variant's after "_", unless it places the variant's name itself with
    /// "{variant}" ("HairItemF_{variant}"), so that one drawing's layers may take unrelated names.
    static std::string SpriteName(const std::string& variant, const ArtOptions::Layer& layer) {
        // An empty id stands for the whole drawing, which takes the variant's name alone. For
        // variant "Rose", a layer named "Hat" gives "Rose_Hat", and one named "Hair_{variant}"
        // gives "Hair_Rose". Only the first placeholder is replaced.
        if (layer.Id.empty()) return variant;
        constexpr std::string_view Placeholder = "{variant}";
        std::string name = layer.Name;
        const std::size_t at = name.find(Placeholder);
        if (at == std::string::npos) return variant + "_" + name;
        return name.replace(at, Placeholder.size(), variant);
    }

    // Gathers the option sources from weakest to strongest, resolves them once, then plans one
    // sprite for each pair of variant and layer. Two variants with three layers give six sprites,
    // all sharing the same SVG bytes.
    void PlanDrawing(const SourceFile& file) {
        Try(file.Name, [&] {
            // The expanded text is what gets searched for front matter and layers, hashed and
            // rendered, so a change in what ExpandLocks produces changes the key as well.
            auto svg = std::make_shared<const Bytes>(ExpandLocks(Engine::Files::Read(file.Full), file.Name));
            std::vector<OptionSource> sources;
            // The nearer folder wins, then what is said of this file alone, then the file itself.
            const std::string folder = FolderOf(file.Name);
            for (std::string at = folder;; at = FolderOf(at)) {
                if (const auto found = _folderOptions.find(at); found != _folderOptions.end()) {
                    // The climb starts at the nearest folder, and each one above is put in front
                    // of it. For "art/ui/Card.svg" the list ends as art, then art/ui, and since
                    // later sources win, the nearer folder does.
                    sources.insert(sources.begin(), found->second);
                }
                if (at.empty()) break;
            }
            if (const auto found = _fileOptions.find(file.Name); found != _fileOptions.end()) {
                sources.insert(sources.end(), found->second.begin(), found->second.end());
            }
            if (auto own = FrontMatter(*svg, file.Name, file.Full.parent_path())) {
                CheckOptionKeys(*own, false);
                sources.push_back(std::move(*own));
            }
            const ArtOptions options = ResolveArtOptions(sources);

            std::vector<ArtOptions::Layer> layers = options.Layers;
            if (options.AllLayers) {
                for (std::string& id : TopLevelGroupIds(*svg)) layers.push_back({id, id});
                if (layers.empty())
                    throw Engine::Error("{}: layers are asked for, and no <g id> lies directly in <svg>", file.Name);
            }
            // One default layer with an empty id means the drawing as a whole, so the loops below
            // need no case of their own for a drawing without layers. The variant default does the
            // same, with the file's address as name and no CSS.
            if (layers.empty()) layers.push_back({});
            std::vector<ArtOptions::Variant> variants = options.Variants;
            if (variants.empty()) variants.push_back({AddressOf(file.Name), ""});

            for (const ArtOptions::Variant& variant : variants) {
                for (const ArtOptions::Layer& layer : layers) {
                    const std::string address = "Image_" + SpriteName(variant.Name, layer);
                    _catalog.Add(address, AssetKind::Sprite, file.Name);
                    PlanSprite(file.Name, address, svg, variant.Css, layer.Id, options);
                }
            }
        });
    }

    void PlanSprite(const std::string& file, const std::string& address, std::shared_ptr<const Bytes> svg,
                    const std::string& css, const std::string& layer, const ArtOptions& options) {
        // This key covers only what affects the pixels. A new border or pivot changes the job's
        // key but not this one, so the sprite file is written again while the render cache can
        // still recognise the picture.
        const std::string render = RenderCache::KeyOf(*svg, css, layer, options.Scale);
        // Every option that shapes the description but not the picture. An option added to
        // SpriteDescription has to be added here too, or changing it would leave the old .sprite
        // in place.
        const Json look = {{"pixelsPerUnit", options.TexelsPerUnit()},
                           {"pivot", static_cast<int>(options.Pivot)},
                           {"fraction", {options.PivotFraction.x, options.PivotFraction.y}},
                           {"border", {options.Border.x, options.Border.y, options.Border.z, options.Border.w}},
                           {"readable", options.Readable}};
        AddJob({.Source = file,
                .Outputs = {"loose/" + address + ".png", "loose/" + address + ".sprite"},
                .Key = Key({"sprite", render, look.dump(), address}),
                .OnWorker = true,
                .Make = [this, file, address, svg, css, layer, options] {
                    bool rendered = false;
                    const RenderCache::Entry image = _cache.Render(
                        {.Svg = *svg, .Css = css, .Layer = layer, .Scale = options.Scale, .File = file}, rendered);
                    // Counts the pictures that the cache reports as newly rendered, not those it
                    // already had. The counter is atomic because this runs on several workers at
                    // once.
                    if (rendered) ++_rendered;
                    return std::vector<Bytes>{image.Png, JsonBytes(SpriteDescription(file, address, image, options))};
                }});
    }

    static Json SpriteDescription(const std::string& file, const std::string& address, const RenderCache::Entry& image,
                                  const ArtOptions& options) {
        // The centre mode needs no branch, as it is the starting value.
        Engine::Vec2 pivot{0.5f};
        if (options.Pivot == ArtOptions::PivotMode::Origin) {
            // OriginY counts down from the top of the picture while a pivot counts up from the
            // bottom, hence the subtraction. In a picture of 100×200 pixels with its origin at
            // (20, 80), the pivot is 0.2 and (200 - 80) / 200 = 0.6.
            pivot = {static_cast<float>(image.OriginX) / static_cast<float>(image.Width),
                     static_cast<float>(image.Height - image.OriginY) / static_cast<float>(image.Height)};
        } else if (options.Pivot == ArtOptions::PivotMode::Fraction) {
            pivot = options.PivotFraction;
        }
        Json sprite = {{"texture", address}, {"pivot", {pivot.x, pivot.y}}, {"pixelsPerUnit", options.TexelsPerUnit()}};
        if (options.Border != Engine::Vec4(0)) {
            Json border = Json::array();
            // Options give the border in SVG units and the sprite needs whole pixels: 24 at scale
            // 2 becomes 48. Left and right of 48 each then need a picture at least 96 pixels wide;
            // exactly 96 still passes the check below.
            for (int side = 0; side < 4; ++side) border.push_back(std::round(options.Border[side] * options.Scale));
            if (border[0].get<double>() + border[2].get<double>() > image.Width ||
                border[1].get<double>() + border[3].get<double>() > image.Height) {
                throw Engine::Error("{}: the border {} is larger than the picture of {}×{} pixels", file, border.dump(),
                                    image.Width, image.Height);
            }
            sprite["border"] = std::move(border);
        }
        if (options.Readable) sprite["readable"] = true;
        return sprite;
    }

    /// A recipe beside its scores gives the sound "Audio_" + its name, made on a worker.
    void PlanSound(const SourceFile& file) {
        Try(file.Name, [&] {
            const std::string address = SoundPrefix + AddressOf(file.Name);
            const Bytes text = Engine::Files::Read(file.Full);
            auto recipe =
                std::make_shared<const SoundRecipe>(ReadSoundRecipe(text, file.Name, file.Full.parent_path()));
            _catalog.Add(address, AssetKind::Sound, file.Name);
            // Asked for once and kept, so content without sounds does not ask at all.
            if (_soundTools.empty()) _soundTools = SoundToolIdentity();
            // Built from the recipe, its text and the identity of the sound tools. It serves both
            // the sound cache and, through Key, the output, so a change in the tools reaches both.
            const std::string made = SoundCache::KeyOf(*recipe, text, _soundTools);
            AddJob({.Source = file.Name,
                    .Outputs = {"loose/" + address + ".ogg"},
                    .Key = Key({"sound", made}),
                    .OnWorker = true,
                    .Make = [this, recipe, made, file = file.Name] {
                        bool rendered = false;
                        BakedSound sound = _sounds.Render(*recipe, made, file, rendered);
                        if (rendered) ++_soundsMade;
                        return std::vector<Bytes>{std::move(sound.Ogg)};
                    }});
        });
    }

    // First half of planning an animation: it only registers the address and keeps the parsed
    // content in the catalog. The job waits for FinishAnimation, because a controller may name
    // clips that are not registered yet.
    void PlanAnimation(const SourceFile& file, AssetKind kind) {
        Try(file.Name, [&] {
            const Json json = YamlToJson(ParseYaml(Engine::Files::Read(file.Full), file.Name), file.Name);
            if (!json.is_object()) throw Engine::Error("{}: an animation is a map", file.Name);
            _catalog.Add(AddressOf(file.Name), kind, file.Name, json);
        });
    }

    void FinishAnimation(const SourceFile& file, AssetKind kind, const std::string& catalog) {
        const std::string address = AddressOf(file.Name);
        const Catalog::Entry* entry = _catalog.Find(address);
        // Skips a file whose first half failed, and one whose address belongs to another file. The
        // error was reported there, and a job from here would write the other file's content.
        if (!entry || entry->File != file.Name) return;
        const bool isClip = kind == AssetKind::Clip;
        const Json json = entry->Content;
        AddJob({.Source = file.Name,
                .Outputs = {"loose/" + address + (isClip ? ".anim" : ".controller")},
                .Key = Key({isClip ? "clip" : "controller", json.dump(), isClip ? "" : catalog}),
                .Make = [this, file = file.Name, json, isClip] {
                    try {
                        if (isClip) {
                            // The parsed clip is thrown away. The call is there for the exception
                            // it raises on bad content; what gets written is the source's own
                            // JSON.
                            Engine::AnimationClip::FromJson(json);
                        } else {
                            Engine::AnimatorController::FromJson(json, [this](const std::string& clip) {
                                // Has to come before the lookup below, whose result is used
                                // without a test for null.
                                _catalog.CheckReference(clip, typeid(Engine::AnimationClip));
                                return Engine::AnimationClip::FromJson(_catalog.Find(clip)->Content);
                            });
                        }
                    } catch (const std::exception& failure) {
                        throw Engine::Error("{}: {}", file, failure.what());
                    }
                    return std::vector<Bytes>{JsonBytes(json)};
                }});
    }

    /// The tables are read and checked here, at every bake, since what they are checked against (the sprites, the
    /// classes) changes without them; what is written depends on their bytes alone.
    void PlanTables(const std::vector<SourceFile>& files) {
        std::vector<TableSource> sources;
        for (const SourceFile& file : files) {
            Try(file.Name, [&] { sources.push_back({file.Name, Engine::Files::Read(file.Full)}); });
        }
        BakedTables baked = BakeTables(sources, [this](const std::string& address) {
            const Catalog::Entry* entry = _catalog.Find(address);
            return entry && entry->Kind == AssetKind::Sprite;
        });
        _report.Errors.insert(_report.Errors.end(), baked.Errors.begin(), baked.Errors.end());
        for (auto& [name, content] : baked.Tables) {
            // BakeTables has already produced the content, so the job merely carries it to the
            // store step and its key follows from the bytes.
            auto bytes = std::make_shared<const Bytes>(std::move(content));
            AddJob({.Source = "tables/" + name + ".yaml",
                    .Outputs = {"loose/" + name + ".bytes"},
                    .Key = Key({"table", *bytes}),
                    .Make = [bytes] { return std::vector<Bytes>{*bytes}; }});
        }
    }

    // Each font is written twice, to loose/ for the package and to resources/ beside it. A missing
    // font is reported and the loop goes on, so one bake names all the fonts that are missing.
    void PlanFonts() {
        for (const SystemFont& font : SystemFonts()) {
            Try("(fonts)", [&] { _catalog.Add(font.Address, AssetKind::Font, font.FileName); });
            const std::optional<Path> file = FindFont(font, _options.FontFolders, _options.AskFontconfig);
            if (!file) {
                _report.Errors.push_back(fmt::format("the font {} is missing: install the package {} (it gives {})",
                                                     font.Label, font.Package, font.FileName));
                continue;
            }
            std::error_code failure;
            const auto size = std::filesystem::file_size(*file, failure);
            const auto time = std::filesystem::last_write_time(*file, failure).time_since_epoch().count();
            const std::string name = font.Address + font.Extension;
            AddJob({.Source = file->string(),
                    .Outputs = {"loose/" + name, "resources/" + name},
                    .Key = Key({"font", file->string(), std::to_string(size), std::to_string(time)}),
                    .Make = [path = *file] {
                        Bytes content = Engine::Files::Read(path);
                        return std::vector<Bytes>{content, content};
                    }});
        }
        Try("(fonts)", [&] { _catalog.Add(TextFontAddress, AssetKind::Font, "(fonts)"); });
        auto description = std::make_shared<const Bytes>(JsonBytes(TextFontDescription()));
        const std::string name = std::string(TextFontAddress) + ".font";
        AddJob({.Source = "(fonts)",
                .Outputs = {"loose/" + name, "resources/" + name},
                .Key = Key({"font description", *description}),
                .Make = [description] {
                    return std::vector<Bytes>{*description, *description};
                }});
    }

    void PlanTemplates(std::map<std::string, TemplateCompiler::Source> sources, const std::string& catalog) {
        std::vector<std::string> addresses;
        // Taken before the map is moved into the compiler, which leaves it unusable here.
        for (const auto& [address, source] : sources) addresses.push_back(address);
        TemplateCompiler compiler(std::move(sources));
        std::map<std::string, std::vector<std::string>> byRoot;
        for (const std::string& address : addresses) {
            Try(_catalog.Find(address)->File, [&] {
                TemplateCompiler::Result result = compiler.Compile(address);
                for (const std::string& type : result.RootComponents) byRoot[type].push_back(address);
                // Needs the sprite jobs in the list already, and must run before the tree is moved
                // from on the next line.
                if (_templateOutputs.at(address).starts_with("resources/")) ShipPicturesWithResources(result.Tree);
                auto tree = std::make_shared<const Json>(std::move(result.Tree));
                AddJob({.Source = result.Files.front(),
                        .Outputs = {_templateOutputs.at(address)},
                        .Key = Key({"template", tree->dump(), catalog}),
                        .Make = [this, tree] {
                            CheckTemplate(*tree, _catalog);
                            return std::vector<Bytes>{JsonBytes(*tree)};
                        }});
            });
        }
        for (auto& [type, found] : byRoot) {
            // One template may list the same root component type more than once, which would
            // repeat its address. std::unique drops only neighbours, so the sort has to come
            // first.
            std::ranges::sort(found);
            found.erase(std::unique(found.begin(), found.end()), found.end());
        }
        const Json roots = byRoot;
        AddJob({.Source = "(panel registry)",
                .Outputs = {std::string("loose/") + PanelRegistryAddress + ".json"},
                .Key = Key({"panel registry", _options.PanelBase, roots.dump()}),
                .Make = [this, byRoot] {
                    try {
                        return std::vector<Bytes>{JsonBytes(MakePanelRegistry(_options.PanelBase, byRoot))};
                    } catch (const std::exception& failure) {
                        throw Engine::Error("{}: {}", PanelRegistryAddress, failure.what());
                    }
                }});
    }

    // Making what changed.

    void Execute() {
        // Holds pointers into the job list, which is sound only because no job is added once
        // planning is over.
        std::vector<Job*> onWorkers, here;
        for (Job& job : _jobs) {
            if (_output.IsUpToDate(job.Outputs, job.Key)) {
                // Counts outputs, not jobs: an unchanged sprite adds two, its .png and its
                // .sprite.
                _report.Unchanged += job.Outputs.size();
            } else {
                (job.OnWorker ? onWorkers : here).push_back(&job);
            }
        }
        // Keeps a failure in the job instead of letting it escape, since an exception that leaves
        // a thread's function ends the program. Each call touches its own job alone, so no lock is
        // needed for the results.
        const auto make = [](Job& job) {
            try {
                job.Made = job.Make();
            } catch (const std::exception& failure) {
                job.Failure = failure.what();
            }
        };
        {
            // Drawings render on the pool while this thread builds and checks the templates.
            std::jthread pool([&] {
                RunInParallel(onWorkers.size(), _options.Threads, [&](std::size_t i) { make(*onWorkers[i]); });
            });
            // The thread is joined at the end of this block, even if something throws here. The
            // counters and results below are read only after that, when no worker can still be
            // writing them.
            for (Job* job : here) make(*job);
        }
        _report.Rendered = _rendered;
        _report.SoundsMade = _soundsMade;
        for (Job& job : _jobs) {
            if (!job.Failure.empty()) {
                // Reported in the order of the job list, not in the order in which the workers
                // finished. The outputs of other jobs are still stored, so the next bake need not
                // make them again.
                _report.Errors.push_back(job.Failure);
            } else if (!job.Made.empty()) {
                for (std::size_t i = 0; i < job.Outputs.size(); ++i) {
                    // A job can run because its key changed and still give the same bytes. Store's
                    // answer separates that case, which counts as unchanged.
                    if (_output.Store(job.Outputs[i], job.Made[i], job.Key)) {
                        _report.Written.push_back(job.Outputs[i]);
                    } else {
                        ++_report.Unchanged;
                    }
                }
            }
        }
    }

    void RemoveStale() {
        // The package list belongs to no job, so it has to be named here or it would be removed at
        // each bake. Jobs that were up to date count too, as the whole list is walked.
        std::set<std::string> kept{PackageListFile};
        for (const Job& job : _jobs) kept.insert(job.Outputs.begin(), job.Outputs.end());
        _report.Removed = _output.RemoveAllBut(kept, {"loose", "resources"});
    }

    void Package();

    // Helpers.

    std::string Key(std::initializer_list<std::string_view> pieces) const {
        // The tool's identity goes into each key first, so a new build of the bake changes them
        // all. The leading word, such as "sprite" or "table", keeps kinds with similar content
        // apart.
        Hash hash;
        hash.Add(_tool);
        for (std::string_view piece : pieces) hash.Add(piece);
        return hash.Hex();
    }

    void AddJob(Job job) { _jobs.push_back(std::move(job)); }

    /// A template of the resources is shown before the package is up, so the sprites that it names are written
    /// into resources/ as well as loose/.
    void ShipPicturesWithResources(const Json& node) {
        // Walks the values of the tree at any depth, not its keys. A string counts as a picture
        // when it is the address of a sprite in the catalog, whatever field it stands in.
        if (node.is_string()) {
            const std::string& address = node.get_ref<const std::string&>();
            const Catalog::Entry* entry = _catalog.Find(address);
            if (entry && entry->Kind == AssetKind::Sprite) ShipWithResources(address);
        } else if (node.is_structured()) {
            for (const Json& child : node) ShipPicturesWithResources(child);
        }
    }

    void ShipWithResources(const std::string& sprite) {
        const std::string picture = "loose/" + sprite + ".png";
        for (Job& job : _jobs) {
            if (std::ranges::find(job.Outputs, picture) == job.Outputs.end()) continue;
            const std::size_t looseCount = job.Outputs.size();
            const std::string copy = "resources/" + sprite + ".png";
            // Several templates may name the same sprite, and this keeps the copies from being
            // added a second time.
            if (std::ranges::find(job.Outputs, copy) != job.Outputs.end()) return;
            for (std::size_t i = 0; i < looseCount; ++i) {
                // The sprite's "loose/Image_A.png" and "loose/Image_A.sprite" gain
                // "resources/Image_A.png" and "resources/Image_A.sprite" in the same order. The
                // loop stops at the earlier count, because the list grows while it runs.
                job.Outputs.push_back("resources/" + job.Outputs[i].substr(std::string_view("loose/").size()));
            }
            // Outputs and contents are matched by position, so Make must now return twice as many.
            // The wrapper runs the old function once and repeats its results: contents 0 and 1
            // become 2 and 3 as well. The key stays the same, while the check for being up to date
            // sees the longer list.
            job.Make = [make = std::move(job.Make), looseCount] {
                std::vector<Bytes> made = make();
                for (std::size_t i = 0; i < looseCount; ++i) made.push_back(made[i]);
                return made;
            };
            return;
        }
    }

    /// Runs a step of planning; a failure becomes a line of the report, and planning goes on.
    template <class Step>
    void Try(const std::string& file, Step&& step) {
        // An Engine::Error is reported as it stands, as the messages thrown here already name
        // their file. Other exceptions know nothing of it, so the name is put in front. What a
        // step did before it failed, such as adding an address, is not undone.
        try {
            step();
        } catch (const Engine::Error& failure) {
            _report.Errors.push_back(failure.what());
        } catch (const std::exception& failure) {
            _report.Errors.push_back(file + ": " + failure.what());
        }
    }

    // A reference, so the caller's options must outlive the Baker.
    const Options& _options;
    const std::string _tool;
    RenderCache _cache;
    SoundCache _sounds;
    /// Made when the first sound is planned.
    std::string _soundTools;
    OutputFolder _output;
    Catalog _catalog;
    std::vector<Job> _jobs;
    std::map<std::string, OptionSource> _folderOptions;
    std::map<std::string, std::vector<OptionSource>> _fileOptions;
    std::map<std::string, std::string> _templateOutputs;
    /// Empty without a ResConfigSO.
    Json _resourceConfig = Json::object();
    std::atomic<std::size_t> _rendered = 0;
    std::atomic<std::size_t> _soundsMade = 0;
    Report _report;
};

// Builds the package from the loose folder unless the one on disk was made from the same inputs.
// Only loose outputs enter the hash, through their names and job keys, so no output has to be read
// to find out that nothing changed.
void Baker::Package() {
    std::string name = DefaultPackageName;
    if (const auto it = _resourceConfig.find("_packageName"); it != _resourceConfig.end() && it->is_string()) {
        name = it->get<std::string>();
    }
    Hash hash;
    hash.Add(_tool).Add(name).Add(_resourceConfig.dump());
    for (const Job& job : _jobs) {
        for (const std::string& output : job.Outputs) {
            if (output.starts_with("loose/")) hash.Add(output).Add(job.Key);
        }
    }
    const std::string key = hash.Hex();
    std::error_code failure;
    // The stamp alone is not enough: if the package's folder was deleted or its name changed, it
    // has to be built even though nothing else did.
    if (std::filesystem::is_directory(_options.OutputDir / "package" / name, failure) &&
        _output.ReadStamp("package") == key) {
        return;
    }
    try {
        PackageOptions package{.PackageName = name};
        // Content baked with one key reads only with that key: a ResConfigSO must give it.
        if (!_resourceConfig.empty()) package.Encryption = ScrambleAudioBundles(ReadScrambleKey(_resourceConfig));
        const BuiltPackage built = BuildPackage(_options.OutputDir / "loose", _options.OutputDir / "package", package);
        WriteBuildinFileManifest(std::span(&built, 1), _options.OutputDir / "resources");
    } catch (const std::exception& failure) {
        _report.Errors.push_back(fmt::format("the package {}: {}", name, failure.what()));
        return;
    }
    // Comes last, since a matching stamp lets a later bake skip the build. A failure above returns
    // before reaching it.
    _output.WriteStamp("package", key);
    _report.PackageBuilt = true;
}

}  // namespace

// The Baker lives until the end of this statement, so the reference it keeps to the options stays
// valid throughout.
Report Run(const Options& options) {
    return Baker(options).Run();
}

}  // namespace Bake

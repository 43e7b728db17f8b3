/*
 * Turns TOML text into enemy templates: LoadFile reads the bytes, Parse checks the tables and
 * Register stores a recipe for those that pass. Problems are gathered in a list instead of
 * stopping the run, so one load can report several.
 */
#include "content/TestEnemyData.h"

#include <fstream>
#include <sstream>

#include "battle/DataTable.h"
#include "combat/HealthControl.h"
#include "content/PlaceholderArt.h"
#include "content/Templates.h"
#include "content/TestEnemy.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace kivalor {

void TestEnemyData::Register(const std::string& id, float speed, float health, bool takesLife) {
    engine::Prefab prefab(id, [speed, health, takesLife](engine::GameObject& root) {
        root.SetTag("Enemy");
        auto& walker = root.AddComponent<TestEnemy>();
        walker.baseMoveSpeed = speed;
        walker.takesLife = takesLife;
        auto& life = root.AddComponent<HealthControl>();
        life.SetMax(health);
        Enemy::WireHealth(life);
        engine::GameObject& body = root.GetScene().CreateObject("Body", &root);
        body.transform().SetLocalScale({0.45f, 0.8f, 1});
        auto& sprite = body.AddComponent<engine::SpriteRenderer>(&PlaceholderArt::Square());
        sprite.color = engine::Color::FromBytes(150, 60, 50);
    });
    Templates::Register(id, TemplateInfo{std::move(prefab), false});
}

std::vector<std::string> TestEnemyData::Parse(std::string_view text, const std::string& src) {
    std::vector<std::string> errors;
    toml::parse_result parsed = toml::parse(text, src);
    // A syntax error leaves no table to walk, so it is the sole message and nothing is registered.
    if (!parsed) {
        errors.push_back(src + ":" + std::to_string(parsed.error().source().begin.line) + ": " +
                         std::string(parsed.error().description()));
        return errors;
    }
    for (auto&& [key, node] : parsed.table()) {
        const toml::table* table = node.as_table();
        // A bare value at the top level, such as speed = 2 outside a table, is reported with its
        // line and skipped; the tables after it are still read.
        if (table == nullptr) {
            errors.push_back(src + ":" + std::to_string(node.source().begin.line) + ": '" + std::string(key.str()) +
                             "' must be a table of an enemy template ([" + std::string(key.str()) + "])");
            continue;
        }
        DataTable keys(*table, src, errors);
        float speed = 0;
        float health = 0;
        // The bounds are 0.01 to 20 for speed and 1 to 100000 for health, so a speed of 25 is out
        // of range.
        keys.Number("speed", speed, 0.01, 20, true);
        keys.Number("health", health, 1, 100000, true);
        keys.RejectUnknown("an enemy template");
        // Decided table by table: a faulty one is left out while its neighbours are registered.
        if (!keys.Failed()) Register(std::string(key.str()), speed, health, true);
    }
    return errors;
}

std::vector<std::string> TestEnemyData::LoadFile(const std::string& path) {
    // Binary mode hands the parser the file's bytes unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {path + ": can't be read (is the file there?)"};
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the source name, so messages point at the file.
    return Parse(text.str(), path);
}

}  // namespace kivalor

#include "harness/Escape.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemies/EnemyBase.h"
#include "game/gameplay/enemies/waves/WaveChooser.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/Flight.h"
#include "harness/Navigator.h"

namespace harness {
namespace {

using engine::Convex;

constexpr float Cell = 0.25f;           // units: the side of a square of the grid of places
constexpr float SightRadius = 40;       // more than the view reaches
constexpr float SecondsForAWave = 20;   // at most; most have flown off well before
constexpr float SecondsToTheBoss = 180; // at most
constexpr float TopSpeed = 60;          // units a second: a collider that moves further has been sent off anew

/// The places a hero's middle can be, a cell each, row by row from the lower left.
struct Grid {
    explicit Grid(const Rect& area)
        : columns(static_cast<int>(area.width / Cell) + 1),
          rows(static_cast<int>(area.height / Cell) + 1),
          origin(area.Min()) {}

    int Count() const { return columns * rows; }
    Vec2 Place(int column, int row) const { return origin + Vec2(column, row) * Cell; }
    int Nearest(Vec2 place) const {
        const glm::ivec2 cell =
            glm::clamp(glm::ivec2(glm::round((place - origin) / Cell)), {0, 0}, {columns - 1, rows - 1});
        return cell.y * columns + cell.x;
    }
    /// The first and last column (or row) whose places lie within `from` to `to` along one axis.
    std::pair<int, int> Span(float from, float to, int axis, int count) const {
        return {std::max(0, static_cast<int>(std::ceil((from - origin[axis]) / Cell))),
                std::min(count - 1, static_cast<int>(std::floor((to - origin[axis]) / Cell)))};
    }
    /// The part of it that covers `area`, with `border` cells more on each side; none of it if `area` lies outside.
    Grid Part(const Rect& area, int border) const {
        const auto [firstColumn, lastColumn] = Span(area.Min().x, area.Max().x, 0, columns);
        const auto [firstRow, lastRow] = Span(area.Min().y, area.Max().y, 1, rows);
        Grid part = *this;
        if (firstColumn > lastColumn || firstRow > lastRow) {
            part.columns = part.rows = 0;
            return part;
        }
        const glm::ivec2 low = glm::max(glm::ivec2(firstColumn, firstRow) - border, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(lastColumn, lastRow) + border, glm::ivec2(columns, rows) - 1);
        part.columns = high.x - low.x + 1;
        part.rows = high.y - low.y + 1;
        part.origin = Place(low.x, low.y);
        part.offset = offset + low;
        return part;
    }

    int columns, rows;
    Vec2 origin;
    glm::ivec2 offset{0}; ///< of its first cell, in the grid that it is a part of
};

Rect BoundsOf(const Convex& shape) {
    const auto points = std::span(shape.points).first(shape.count);
    Vec2 min = points.front(), max = points.front();
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min - shape.radius, max + shape.radius);
}

Convex Moved(Convex shape, Vec2 by) {
    for (Vec2& point : std::span(shape.points).first(shape.count)) point += by;
    return shape;
}

/// 1 where the hero would touch none of the shapes.
std::vector<char> ClearPlaces(const Convex& hero, std::span<const Convex> shapes, const Grid& grid) {
    std::vector<char> clear(grid.Count(), 1);
    const Rect heroBounds = BoundsOf(hero);
    for (const Convex& shape : shapes) {
        const Rect bounds = BoundsOf(shape);
        const Vec2 low = bounds.Min() - heroBounds.Max(), high = bounds.Max() - heroBounds.Min();
        const auto [firstColumn, lastColumn] = grid.Span(low.x, high.x, 0, grid.columns);
        const auto [firstRow, lastRow] = grid.Span(low.y, high.y, 1, grid.rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                char& cell = clear[row * grid.columns + column];
                if (cell && engine::Physics::Touch(Moved(hero, grid.Place(column, row)), shape)) cell = 0;
            }
        }
    }
    return clear;
}

/// The shapes of one threat in a frame.
std::vector<Convex> ShapesOf(const Threats::Frame& frame, int owner) {
    std::vector<Convex> shapes;
    for (std::size_t index = 0; index < frame.shapes.size(); ++index) {
        if (frame.owners.at(index) == owner) shapes.push_back(frame.shapes[index]);
    }
    return shapes;
}

void KeepWhere(std::vector<char>& cells, const std::vector<char>& mask) {
    std::ranges::transform(cells, mask, cells.begin(), [](char cell, char kept) { return cell & kept; });
}

bool AnyOf(const std::vector<char>& cells) {
    return std::ranges::any_of(cells, [](char cell) { return cell != 0; });
}

/// Marks every cell within `reach` cells of a marked one, along one axis.
void SpreadAlong(std::vector<char>& cells, int lines, int length, int lineStep, int cellStep, int reach) {
    std::vector<int> marked(length + 1);
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> char& { return cells[line * lineStep + i * cellStep]; };
        for (int i = 0; i < length; ++i) marked[i + 1] = marked[i] + at(i);
        for (int i = 0; i < length; ++i) {
            at(i) = marked[std::min(length, i + reach + 1)] > marked[std::max(0, i - reach)] ? 1 : 0;
        }
    }
}

void Spread(std::vector<char>& cells, const Grid& grid, int reach) {
    if (reach == 0) return;
    SpreadAlong(cells, grid.rows, grid.columns, grid.columns, 1, reach);
    SpreadAlong(cells, grid.columns, grid.rows, 1, grid.columns, reach);
}

} // namespace

Threats Threats::InOpenStage() {
    const HeroController& controller = *HeroController::Instance();
    const Steering& steering = controller.steering;
    const float viewY = Camera::Main()->object->Position().y;
    const Handle<Collider> body = controller.object->Require<Collider>();
    body->Bounds();
    Threats threats;
    threats.hero = Moved(body->Pieces().front(), -Vec2(controller.object->Position())); // a single box
    threats.start = Vec2(controller.object->Position()) - Vec2(0, viewY);
    threats.airspace = Rect::Between({steering.planeBoundsLeft, steering.boundDown - viewY},
                                     {steering.planeBoundsRight, steering.boundUp - viewY});
    const Rect view = Camera::Main()->ViewRect();
    threats.view = Rect::Between(view.Min() - Vec2(0, viewY), view.Max() - Vec2(0, viewY));
    return threats;
}

namespace {

/// Whether a sign shows: drawn, and faded in.
bool Shows(Object& sign) {
    return std::ranges::any_of(sign.GetAllInChildren<TintedRenderer>(), [](const Handle<TintedRenderer>& look) {
        return look->IsVisible() && look->color.a > 0;
    });
}

} // namespace

// A threat is known from the moment that the nearest sign among those of one of its holders came on, or, for a blast or
// a weapon that a craft carries beside its body, from the moment that the body showed; -1 if neither has yet.
int Threats::KnownSince(const Object& part) const {
    for (Handle<Object> holder = part.Parent(); holder && holder->Parent(); holder = holder->Parent()) {
        bool hasSigns = false;
        int since = -1;
        holder->Walk([&](Object& each) {
            if (each.name != "Warning") return;
            hasSigns = true;
            const auto sign = std::ranges::find(signs, Handle<Object>(&each), &Sign::object);
            if (sign != signs.end()) since = std::max(since, sign->since);
        });
        if (hasSigns) return since;
    }
    if (!part.Parent()) return -1;
    for (const Handle<EnemyBase>& enemy : part.Parent()->GetAllInChildren<EnemyBase>()) {
        const auto carrier = std::ranges::find_if(
            tracked, [&](const Tracked& each) { return each.collider && each.collider->object == enemy->object; });
        if (carrier != tracked.end()) return firstShown.at(carrier->owner);
    }
    return -1;
}

void Threats::Note() {
    const Vec2 view(Camera::Main()->object->Position());
    const int now = static_cast<int>(frames.size());
    for (const Handle<Object>& root : Scenes::AllRoots()) {
        root->Walk([&](Object& each) {
            if (each.name != "Warning") return;
            const bool shows = Shows(each);
            auto sign = std::ranges::find(signs, Handle<Object>(&each), &Sign::object);
            if (sign == signs.end()) {
                if (!shows) return;
                sign = signs.insert(signs.end(), {Handle<Object>(&each)});
            }
            if (shows && !sign->showing) sign->since = now;
            sign->showing = shows;
        });
    }
    Frame frame{.seconds = frames.empty() ? 0 : Time::Delta()};
    std::vector<Tracked> seen;
    for (const char* layer : {"EnemyBullet", "EnemyPlane"}) {
        for (const Handle<Collider>& collider :
             engine::Physics::OverlapCircle(view, SightRadius, engine::LayerMask::Only(engine::Layers::Index(layer)))) {
            const Vec2 center = collider->Bounds().Center() - Vec2(0, view.y);
            // A pooled shot fired again jumps to its gun, and is a new threat.
            const auto before = std::ranges::find(tracked, collider, &Tracked::collider);
            const bool same =
                before != tracked.end() && glm::distance(before->center, center) <= TopSpeed * frame.seconds;
            const int owner = same ? before->owner : static_cast<int>(firstShown.size());
            if (!same) firstShown.push_back(-1);
            if (firstShown[owner] < 0) firstShown[owner] = KnownSince(*collider->object);
            if (firstShown[owner] < 0 && IsDrawn(*collider->object)) firstShown[owner] = now;
            seen.push_back({collider, owner, center});
            for (const Convex& piece : collider->Pieces()) {
                frame.shapes.push_back(Moved(piece, {0, -view.y}));
                frame.owners.push_back(owner);
            }
        }
    }
    for (const Handle<Collider>& collider : engine::Physics::OverlapCircle(
             view, SightRadius, engine::LayerMask::Only(engine::Layers::Index("EnemyGround")))) {
        if (!IsDrawn(*collider->object)) continue;
        for (const Convex& piece : collider->Pieces()) frame.guns.push_back(Moved(piece, {0, -view.y}));
    }
    tracked = std::move(seen);
    frames.push_back(std::move(frame));
}

void Untouchable() {
    HeroController::Instance()->isShooting = false;
    HeroController::Instance()->object->Require<Collider>()->enabled = false;
}

Threats ThreatsOfWave(Game& game, const Wave& wave) {
    OpenStage(game);
    ClearSkies();
    StartFlight(game);
    Untouchable();
    Threats threats = Threats::InOpenStage();
    const Handle<Object> sent = SendWave(wave.path);
    const auto over = [&] {
        threats.Note();
        return !sent && threats.frames.back().shapes.empty();
    };
    static_cast<void>(game.RunUntil(over, SecondsForAWave));
    return threats;
}

Threats ThreatsOfGround(Game& game, std::string scene) {
    OpenStage(game, 1, std::move(scene));
    for (const Handle<WaveChooser>& chooser : Scenes::FindAllByType<WaveChooser>()) chooser->object->SetActive(false);
    StartFlight(game);
    Untouchable();
    Threats threats = Threats::InOpenStage();
    const auto atTheBoss = [&] {
        threats.Note();
        return HeroController::Instance()->bossTimePart;
    };
    static_cast<void>(game.RunUntil(atTheBoss, SecondsToTheBoss));
    return threats;
}

namespace {

/// Where a hero who flies at most `topSpeed` could be, frame by frame, having kept clear of everything so far.
struct Course {
    /// `kept` marks the frames whose open places are wanted.
    Course(const Threats& threats, float topSpeed, const std::vector<char>& kept = {});

    Grid grid;
    std::vector<std::vector<char>> open; ///< by frame; empty unless kept
    std::vector<int> reach;              ///< by frame: the cells he can cover since the one before
    std::vector<float> seconds;          ///< by frame, from the first
    std::vector<float> hits;             ///< when he had no way out
};

Course::Course(const Threats& threats, float topSpeed, const std::vector<char>& kept) : grid(threats.airspace) {
    std::vector<char> reachable(grid.Count(), 0);
    reachable.at(grid.Nearest(threats.start)) = 1;
    float elapsed = 0, travel = 0;
    bool cornered = false;
    for (const Threats::Frame& frame : threats.frames) {
        elapsed += frame.seconds;
        travel += topSpeed * frame.seconds;
        const int cells = static_cast<int>(travel / Cell);
        travel -= static_cast<float>(cells) * Cell;
        Spread(reachable, grid, cells);
        reach.push_back(cells);
        seconds.push_back(elapsed);

        std::vector<char> safe = ClearPlaces(threats.hero, frame.shapes, grid);
        KeepWhere(safe, reachable);
        const bool wayOut = AnyOf(safe);
        if (!wayOut && !cornered) hits.push_back(elapsed);
        // Hit, he flies on through it from wherever he could be.
        if (wayOut) reachable = std::move(safe);
        cornered = !wayOut;
        const bool keeps = open.size() < kept.size() && kept[open.size()] != 0;
        open.push_back(!keeps ? std::vector<char>() : wayOut ? reachable : std::vector<char>(grid.Count(), 0));
    }
}

} // namespace

std::vector<float> UnavoidableHits(const Threats& threats, float topSpeed) {
    return Course(threats, topSpeed).hits;
}

std::vector<float> SuddenHits(const Threats& threats, float topSpeed, float reaction, float gap) {
    const int lateFrames = static_cast<int>(std::lround(reaction / Game::FrameTime));
    const int frames = static_cast<int>(threats.frames.size());
    if (frames == 0) return {};
    struct Life {
        int born = std::numeric_limits<int>::max(), gone = -1;
        Rect swept = Rect::Between(Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest()));
    };
    std::vector<Life> lives(threats.firstShown.size());
    for (int frame = 0; frame < frames; ++frame) {
        const Threats::Frame& noted = threats.frames[frame];
        for (std::size_t index = 0; index < noted.shapes.size(); ++index) {
            Life& life = lives.at(noted.owners.at(index));
            const Rect bounds = BoundsOf(noted.shapes[index]);
            life = {std::min(life.born, frame), frame,
                    Rect::Between(glm::min(life.swept.Min(), bounds.Min()), glm::max(life.swept.Max(), bounds.Max()))};
        }
    }
    // He may act on a threat from the moment that he learns of it, which may come before it shows itself.
    const auto shownAt = [&](int owner) {
        return threats.firstShown[owner] >= 0 ? threats.firstShown[owner] : lives[owner].born;
    };
    std::vector<char> kept(frames, 0);
    for (int owner = 0; owner < static_cast<int>(lives.size()); ++owner) {
        if (lives[owner].gone >= 0) kept.at(std::min(shownAt(owner), frames - 1)) = 1;
    }
    const Course course(threats, topSpeed, kept);
    const Grid& grid = course.grid;
    const int border = *std::ranges::max_element(course.reach) + 1;

    // Things come in unseen across the view's edges, so he keeps the gap from them too; and he keeps to the lower
    // third of the view, below the enemies.
    const Rect hero = BoundsOf(threats.hero);
    const Rect careful =
        Rect::Between(threats.view.Min() - hero.Min() + gap,
                      {threats.view.Max().x - hero.Max().x - gap, threats.view.Min().y + threats.view.height / 3});
    std::vector<char> carefulPlaces(grid.Count(), 0);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            carefulPlaces[row * grid.columns + column] = careful.Contains(grid.Place(column, row)) ? 1 : 0;
        }
    }
    Convex wary = threats.hero;
    wary.radius += gap;

    std::vector<float> hits;
    for (int owner = 0; owner < static_cast<int>(lives.size()); ++owner) {
        const Life& life = lives[owner];
        const int from = shownAt(owner);
        const int learned = threats.firstShown[owner] < 0 ? life.gone + 1 : threats.firstShown[owner] + lateFrames;
        if (from > life.gone) continue;
        // Only the places near its course can be caught.
        const Grid near =
            grid.Part(Rect::Between(life.swept.Min() - hero.Max(), life.swept.Max() - hero.Min()), border);
        if (near.Count() == 0) continue;

        // Where a careful pilot may be as it shows: open to him, and clear by the gap of all else in view.
        const Threats::Frame& first = threats.frames[from];
        std::vector<Convex> others = first.guns;
        for (std::size_t index = 0; index < first.shapes.size(); ++index) {
            if (first.owners.at(index) != owner) others.push_back(first.shapes[index]);
        }
        std::vector<char> sound = ClearPlaces(wary, others, near);
        // Unaware, he holds still; once aware, he flies out of its course. These are the places where that works.
        std::vector<char> spared(near.Count(), 1);
        for (int frame = life.gone; frame >= from; --frame) {
            if (frame < life.gone && frame >= learned) Spread(spared, near, course.reach[frame + 1]);
            KeepWhere(spared, ClearPlaces(threats.hero, ShapesOf(threats.frames[frame], owner), near));
        }
        const std::vector<char>& open = course.open.at(from);
        bool caught = false;
        for (int row = 0; row < near.rows && !caught; ++row) {
            for (int column = 0; column < near.columns && !caught; ++column) {
                const int cell = row * near.columns + column;
                const int whole = (row + near.offset.y) * grid.columns + column + near.offset.x;
                caught = sound[cell] && !spared[cell] && open[whole] && carefulPlaces[whole];
            }
        }
        if (caught) hits.push_back(course.seconds[from]);
    }
    std::ranges::sort(hits);
    return hits;
}

} // namespace harness

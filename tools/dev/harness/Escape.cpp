#include "harness/Escape.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/gameplay/hero/HeroController.h"
#include "harness/Flight.h"

namespace harness {
namespace {

using engine::Convex;

constexpr float Cell = 0.25f;         // units: the side of a square of the grid of places
constexpr float SightRadius = 40;     // more than the view reaches
constexpr float SecondsForAWave = 20; // at most; most have flown off well before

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

    int columns, rows;
    Vec2 origin;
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

/// 1 where the hero would touch none of the frame's threats.
std::vector<char> ClearPlaces(const Threats& threats, const Threats::Frame& frame, const Grid& grid) {
    std::vector<char> clear(grid.Count(), 1);
    const Rect hero = BoundsOf(threats.hero);
    for (const Convex& shape : frame.shapes) {
        const Rect bounds = BoundsOf(shape);
        const Vec2 low = bounds.Min() - hero.Max(), high = bounds.Max() - hero.Min();
        const auto [firstColumn, lastColumn] = grid.Span(low.x, high.x, 0, grid.columns);
        const auto [firstRow, lastRow] = grid.Span(low.y, high.y, 1, grid.rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                char& cell = clear[row * grid.columns + column];
                if (cell && engine::Physics::Touch(Moved(threats.hero, grid.Place(column, row)), shape)) cell = 0;
            }
        }
    }
    return clear;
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
    return threats;
}

void Threats::Note() {
    const Vec2 view(Camera::Main()->object->Position());
    Frame frame{.seconds = frames.empty() ? 0 : Time::Delta()};
    for (const char* layer : {"EnemyBullet", "EnemyPlane"}) {
        for (const Handle<Collider>& collider :
             engine::Physics::OverlapCircle(view, SightRadius, engine::LayerMask::Only(engine::Layers::Index(layer)))) {
            for (const Convex& piece : collider->Pieces()) frame.shapes.push_back(Moved(piece, {0, -view.y}));
        }
    }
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

std::vector<float> UnavoidableHits(const Threats& threats, float topSpeed) {
    const Grid grid(threats.airspace);
    std::vector<char> reachable(grid.Count(), 0);
    reachable.at(grid.Nearest(threats.start)) = 1;
    std::vector<float> hits;
    float seconds = 0, travel = 0;
    bool cornered = false;
    for (const Threats::Frame& frame : threats.frames) {
        seconds += frame.seconds;
        travel += topSpeed * frame.seconds;
        const int reach = static_cast<int>(travel / Cell);
        travel -= static_cast<float>(reach) * Cell;
        Spread(reachable, grid, reach);

        std::vector<char> safe = ClearPlaces(threats, frame, grid);
        std::ranges::transform(safe, reachable, safe.begin(), [](char clear, char near) { return clear & near; });
        const bool wayOut = std::ranges::any_of(safe, [](char clear) { return clear != 0; });
        if (!wayOut && !cornered) hits.push_back(seconds);
        // Hit, he flies on through it from wherever he could be.
        if (wayOut) reachable = std::move(safe);
        cornered = !wayOut;
    }
    return hits;
}

} // namespace harness

/// Draws the guests and the salon's rooms off screen for the screens: the portrait of one guest and the head of any
/// guest as still pictures, and the rooms as a live picture. Each has an orthographic camera of its own under the
/// persistent object "Model", far from everything the scenes show; a model is loaded under its camera only for as
/// long as it takes to draw it (the rooms stay). A guest's model is placed so that the point its `ModelFraming`
/// gives for that picture lies on the camera, its origin without one.
///
/// Requests may come before the set-up (the progress record asks for the portrait and every head while the
/// start-up runs); they wait for it. A model that cannot be loaded leaves its picture transparent, with an error
/// line, and the next request is drawn as usual.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "core/single/SingleTon.h"
#include "engine/async/Scope.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/ObjectPool.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "game/Code.h"

namespace Code {

class ModelFraming;

class GameModelManager final : public SingleTon<GameModelManager> {
public:
    static constexpr const char* RootName = "Model";
    static constexpr Vec3 RootPosition{-1024, -1024, -1024};

    /// Orthographic sizes (half the height seen, in world units). The still pictures are square, 100 pixels a unit
    /// of size; the rooms picture is twice as high as wide.
    static constexpr float GuestSize = 8;
    static constexpr float HeadsSize = 6;
    static constexpr float RoomsSize = 7.2f;
    static constexpr Vec2i RoomsTextureSize{720, 1440};

    /// The side in pixels of a square picture drawn by a camera of that size: the whole part of the size times
    /// 100; 0 for an infinite size.
    static int TextureSize(float cameraSize);

    /// The portrait of the guest asked for last; made at the set-up, empty before.
    const std::shared_ptr<RenderTexture>& GuestTexture() const { return _guestTexture; }
    /// Draws the guest's portrait into `GuestTexture` once the set-up is done. Nothing when that guest is the one
    /// asked for already; a portrait still being drawn for another guest is given up.
    void UpdateGuest(int guestID);

    /// The guest's head picture, the same one for every call; the first call queues the guest, and the picture
    /// shows the head once the heads before it in the queue have been drawn, one after another.
    std::shared_ptr<RenderTexture> GetGuestHead(int guestID);

    /// Makes the rooms picture and loads the rooms model under the rooms camera, which then draws every frame for
    /// the rest of the process. Completes when the model is in, or when its load has failed (the picture stays
    /// transparent; a later call tries the model again). A call while a load runs completes with that load.
    Task<> LoadRooms();
    /// The rooms picture, which the first use starts loading; it is made at once and kept.
    const std::shared_ptr<RenderTexture>& RoomsTexture();
    /// Empty before the set-up.
    const Ref<Camera>& RoomCamera() const { return _roomsCamera; }

    /// Where the cameras live; empty before the set-up.
    const Ref<SceneObject>& Root() const { return _root; }
    const Ref<Camera>& GuestCamera() const { return _guestCamera; }
    const Ref<Camera>& HeadsCamera() const { return _headsCamera; }

protected:
    /// Makes the portrait picture and the three cameras; done at once.
    void InitialLogic() override;

private:
    friend class SingleTon<GameModelManager>;

    GameModelManager();

    /// An inactive camera of that size and name under the root, behind the ones made before it.
    Ref<Camera> MakeCamera(const char* name, float size);
    /// The guest's model under the camera, set up as a still of the guest and with its framing's `center` on the
    /// camera; empty, with an error line, when it cannot be loaded or set up.
    Task<Ref<SceneObject>> LoadGuest(int guestID, Ref<Camera> camera, Vec2 ModelFraming::*center);
    /// Hidden at once, so that no camera draws it again, and gone at the end of the frame.
    static void Discard(Ref<SceneObject>& model);
    Until Ready() const {
        return Until([this] { return Initialized(); });
    }
    /// Over once a whole frame has been drawn with the scene as it is now: in the next frame when called within
    /// one, else in the frame after, so that a camera switched on between frames draws at least once.
    Until Drawn() const {
        return Until([this, ended = _framesEnded] { return _framesEnded > ended; });
    }

    Task<> DrawPortrait(int guestID);
    Task<> DrawHeads();
    void StartRooms();
    Task<> LoadRoomsModel();

    std::shared_ptr<RenderTexture> _guestTexture;
    std::shared_ptr<RenderTexture> _roomsTexture;
    Ref<SceneObject> _root;
    Ref<Camera> _guestCamera;
    Ref<Camera> _headsCamera;
    Ref<Camera> _roomsCamera;
    /// How far behind the root the next camera's range begins.
    float _cameraDistance = 0;
    /// Frames that have ended, their drawing done, since the set-up.
    std::uint64_t _framesEnded = 0;

    /// The guest whose portrait is wanted, -1 for none.
    int _portraitGuestId = -1;
    Ref<SceneObject> _portraitModel;
    /// The portrait's drawing; a new request ends it.
    Scope _portrait;

    Engine::ObjectPool<std::shared_ptr<RenderTexture>> _headPool;
    int _headsMade = 0;
    /// Every head handed out, for the whole process.
    std::map<int, std::shared_ptr<RenderTexture>> _heads;
    std::deque<int> _headQueue;
    bool _isDrawingHeads = false;

    /// The rooms' model object; the rooms screens reach the furniture through it.
    Ref<SceneObject> _rooms;
    /// Set while the rooms model loads; done when that load has ended.
    std::optional<CompletionSource<>> _roomsLoad;

    /// The heads' and the rooms' work; ends with the manager.
    Scope _work;
};

}  // namespace Code

/*
 * Renders guests and rooms into textures through three cameras placed one behind another under a
 * shared root. The drawing runs in coroutines that wait for the set-up, load a model under a
 * camera and, for the still pictures, wait for a finished frame before discarding the model. The
 * portrait has its own scope, so a new request can end the running one. Heads and rooms share
 * another scope, where a single coroutine works through the queue of heads. Callers get their
 * texture at once, and its content follows later.
 */
#include "game/managers/GameModelManager.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/resources/ResManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/config/AssetPath.h"
#include "game/config/ConstantPool.h"
#include "game/managers/ModelFraming.h"
#include "game/visit/CharacterController.h"

namespace Code {

GameModelManager::GameModelManager()
    : _headPool({.Create = [this] {
          // The heads' size of 6 gives pictures of 600 by 600 pixels.
          const int side = TextureSize(HeadsSize);
          auto head = std::make_shared<RenderTexture>(side, side, false);
          head->SetName("Head_" + std::to_string(++_headsMade));
          return head;
      }}) {}

// The fraction is cut before the multiplication: 7.2 gives 700, not 720. Infinity is handled first
// because converting it to `int` is undefined.
int GameModelManager::TextureSize(float cameraSize) {
    if (std::isinf(cameraSize)) return 0;
    return static_cast<int>(std::trunc(cameraSize)) * 100;
}

void GameModelManager::InitialLogic() {
    const int side = TextureSize(GuestSize);
    _guestTexture = std::make_shared<RenderTexture>(side, side, false);
    _guestTexture->SetName("Guest");
    _guestCamera = MakeCamera("GuestCamera", GuestSize);
    // The portrait always goes to the same texture, so its target is set once; the other two
    // cameras get theirs just before they are switched on.
    _guestCamera->SetTargetTexture(_guestTexture);
    _headsCamera = MakeCamera("HeadsCamera", HeadsSize);
    _roomsCamera = MakeCamera("RoomsCamera", RoomsSize);
    // `Drawn` compares against this counter, so without the hook every still picture would wait
    // forever.
    Engine::Runtime::Current().AddHook(Engine::Phase::End, [this] { ++_framesEnded; });
    // Comes last, so that coroutines held in `Ready` find the cameras and the hook in place.
    SingleTon::InitialLogic();
}

Ref<Camera> GameModelManager::MakeCamera(const char* name, float size) {
    if (!_root) {
        SceneObject& root = SceneObject::Create(RootName);
        root.KeepAcrossScenes();
        root.GetTransform().SetPosition(RootPosition);
        _root = root;
    }
    SceneObject& object = SceneObject::Create(name, _root.Get());
    object.SetActive(false);
    // Each camera sees only the depth range around its own plane, so the models never show in each other's view.
    _cameraDistance += size;
    // The distance grows by the size before and after placing. Guest (8) stands at -8 and sees 0
    // to -16, heads (6) at -22 sees -16 to -28, and rooms (7.2) at -35.2 sees -28 to -42.4.
    object.GetTransform().SetLocalPosition({0, 0, -_cameraDistance});
    _cameraDistance += size;
    auto& camera = object.AddComponent<Camera>();
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(size);
    // Negative, because the models stand on the camera's own plane and need depth on both sides of
    // it.
    camera.SetNearClip(-size);
    camera.SetFarClip(size);
    camera.SetCullingMask(AllLayers & ~MaskOf(Layer::UI));
    camera.SetClearFlags(ClearFlags::Color);
    camera.SetBackgroundColor(Color::Clear());
    return camera;
}

void GameModelManager::UpdateGuest(int guestID) {
    // Also holds after a failed load: the same guest is tried again only once another has been
    // asked for in between.
    if (guestID == _portraitGuestId) return;
    _portraitGuestId = guestID;
    // The old coroutine ends before its model is discarded, so it cannot go on using it. It may
    // have been stopped before its own clean-up, hence the discard and the switching off here.
    _portrait.End();
    Discard(_portraitModel);
    if (_guestCamera) _guestCamera->GetObject().SetActive(false);
    _portrait.Run(DrawPortrait(guestID));
}

Task<> GameModelManager::DrawPortrait(int guestID) {
    co_await Ready();
    _guestCamera->GetObject().SetActive(true);
    _portraitModel = co_await LoadGuest(guestID, _guestCamera, &ModelFraming::PortraitCenter);
    // The picture keeps the last frame drawn, with the model or, when it failed, cleared.
    co_await Drawn();
    Discard(_portraitModel);
    _guestCamera->GetObject().SetActive(false);
}

std::shared_ptr<RenderTexture> GameModelManager::GetGuestHead(int guestID) {
    if (const auto found = _heads.find(guestID); found != _heads.end()) return found->second;
    std::shared_ptr<RenderTexture> head = _headPool.Get();
    // Entered before the drawing starts, because `DrawHeads` looks the picture up with `at`, which
    // throws for an absent guest.
    _heads.emplace(guestID, head);
    _headQueue.push_back(guestID);
    if (!_isDrawingHeads) {
        _isDrawingHeads = true;
        _work.Run(DrawHeads());
    }
    return head;
}

Task<> GameModelManager::DrawHeads() {
    co_await Ready();
    // Tested again after each head, so guests queued during the waits are drawn by this same run.
    while (!_headQueue.empty()) {
        const int guestID = _headQueue.front();
        _headQueue.pop_front();
        // Pointed at its picture before it is switched on: a camera without a target draws on the screen.
        _headsCamera->SetTargetTexture(_heads.at(guestID));
        _headsCamera->GetObject().SetActive(true);
        Ref<SceneObject> model = co_await LoadGuest(guestID, _headsCamera, &ModelFraming::HeadCenter);
        co_await Drawn();
        _headsCamera->GetObject().SetActive(false);
        Discard(model);
    }
    _headsCamera->SetTargetTexture(nullptr);
    // No wait lies between the last test of the queue and this line, so a request either is seen
    // by the loop or starts a new run.
    _isDrawingHeads = false;
}

// `center` is a pointer to a member, so one function serves both the portrait and the head
// framing.
Task<Ref<SceneObject>> GameModelManager::LoadGuest(int guestID, Ref<Camera> camera, Vec2 ModelFraming::*center) {
    Ref<SceneObject> model;
    try {
        model = co_await ResManager::Instance().AsyncLoadSceneObject(AssetPath::GetGuestPrefabPath(guestID),
                                                                     Placement(camera->GetObject()), 0);
        const ModelFraming* framing = model->TryGet<ModelFraming>();
        // Moves the model opposite to its centre: a centre of (1, 2) puts it at (-1, -2, 0), which
        // brings that point onto the camera's axis.
        model->GetTransform().SetLocalPosition(Vec3(framing ? -(framing->*center) : Vec2(0), 0));
        if (const Ref<CharacterController> character = model->GetComponent<CharacterController>()) {
            character->InitModel(guestID);
        }
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The model of guest {} could not be drawn: {}", guestID, failure.what()));
        // Needed when the load succeeded but a later step threw; the caller then gets an empty
        // reference, as for a failed load.
        Discard(model);
    }
    co_return model;
}

// Takes the caller's own reference and empties it, so a second call on it does nothing.
void GameModelManager::Discard(Ref<SceneObject>& model) {
    if (!model) return;
    model->SetActive(false);
    ResManager::Instance().UnloadAsset(model);
    model->Destroy();
    model = nullptr;
}

Task<> GameModelManager::LoadRooms() {
    StartRooms();
    if (!_roomsLoad) co_return;
    // A copy, because `LoadRoomsModel` empties the optional before it completes the load.
    const CompletionSource<> load = *_roomsLoad;
    co_await load.Result();
}

const std::shared_ptr<RenderTexture>& GameModelManager::RoomsTexture() {
    // Only the first use starts a load here; after a failure the texture exists, and it takes
    // `LoadRooms` to try again.
    if (!_roomsTexture) StartRooms();
    return _roomsTexture;
}

void GameModelManager::StartRooms() {
    if (!_roomsTexture) {
        _roomsTexture = std::make_shared<RenderTexture>(RoomsTextureSize.x, RoomsTextureSize.y, false);
        _roomsTexture->SetName("Rooms");
    }
    if (_rooms || _roomsLoad) return;
    // Set before the coroutine starts, which takes the value out at its end and needs it to be
    // there.
    _roomsLoad.emplace();
    _work.Run(LoadRoomsModel());
}

Task<> GameModelManager::LoadRoomsModel() {
    co_await Ready();
    _roomsCamera->SetTargetTexture(_roomsTexture);
    try {
        Ref<SceneObject> rooms = co_await ResManager::Instance().AsyncLoadSceneObject(
            ConstantPool::RoomsPrefix, Placement(_roomsCamera->GetObject()), 0);
        rooms->GetTransform().SetLocalPosition(Vec3(0));
        _rooms = rooms;
        _roomsCamera->GetObject().SetActive(true);
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The rooms could not be loaded: {}", failure.what()));
    }
    // Emptied before the waiters are told, so one that calls `LoadRooms` again after a failure
    // starts a new load instead of joining the ended one.
    const CompletionSource<> load = *std::exchange(_roomsLoad, std::nullopt);
    load.SetResult();
}

}  // namespace Code

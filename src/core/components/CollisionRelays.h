/// Relays of collisions between solid colliders (see ContactRelay): a collision starting, lasting or ending, in 2D
/// or 3D. The code events give the collision; the mask tests the layer of the other object. Their wired events are
/// all of the type `OnTriggerEnterEvent`, which behaves as the others do.
#pragma once

#include "core/Core.h"
#include "core/components/ContactEvents.h"
#include "core/components/ContactRelay.h"
#include "engine/base/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/ContactListener3D.h"

namespace Core {

class CommonColliderEnter2D final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision2D&>,
                                    public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonColliderEnter2D>& type);
    Event OnColliderEnter2DEvent;

private:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Relay(collision.Other.GetObject(), OnColliderEnter2DEvent, collision);
    }
};

class CommonColliderStay2D final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision2D&>,
                                   public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonColliderStay2D>& type);
    Event OnColliderStay2DEvent;

private:
    void OnCollisionStay2D(const Collision2D& collision) override {
        Relay(collision.Other.GetObject(), OnColliderStay2DEvent, collision);
    }
};

class CommonColliderExit2D final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision2D&>,
                                   public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonColliderExit2D>& type);
    Event OnColliderExit2DEvent;

private:
    void OnCollisionExit2D(const Collision2D& collision) override {
        Relay(collision.Other.GetObject(), OnColliderExit2DEvent, collision);
    }
};

class CommonColliderEnter final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision&>,
                                  public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonColliderEnter>& type);
    Event OnColliderEnterEvent;

private:
    void OnCollisionEnter(const Collision& collision) override {
        Relay(collision.Other.GetObject(), OnColliderEnterEvent, collision);
    }
};

class CommonColliderStay final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision&>,
                                 public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonColliderStay>& type);
    Event OnColliderStayEvent;

private:
    void OnCollisionStay(const Collision& collision) override {
        Relay(collision.Other.GetObject(), OnColliderStayEvent, collision);
    }
};

class CommonColliderExit final : public ContactRelay<Core::OnTriggerEnterEvent, const Collision&>,
                                 public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonColliderExit>& type);
    /// The name is spelled so, and kept for the code that subscribes to it.
    Event OnColliderEextEvent;

private:
    void OnCollisionExit(const Collision& collision) override {
        Relay(collision.Other.GetObject(), OnColliderEextEvent, collision);
    }
};

}  // namespace Core

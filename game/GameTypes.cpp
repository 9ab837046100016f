/*
 * Fills the engine's type registry with the game's component types, each under a string name, and
 * has helper functions add further entries. The work is done in one function that runs from top to
 * bottom, in blocks that largely follow the groups of includes. The registry passed in is the
 * shared state: a block can build on what the blocks above have put there. So helper calls come
 * first in their blocks, and a class that serves as a base goes in before the classes that build
 * on it.
 */
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

// player
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/EnableUnhide.h"
#include "game/player/PlayerCheck.h"
#include "game/player/PlayerController.h"
#include "game/ui/menus/CreditsPanel.h"
#include "game/ui/hud/ArrowLookAt.h"
// end player

// enemy
#include "game/enemy/AlertComponent.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/LegacyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/SeeAndDistractEnemy.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
// end enemy

// level
#include "game/core/FPPS.h"
#include "game/core/GameManagerScript.h"
#include "game/core/GameScene.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/core/SoundManager.h"
#include "game/core/TargetFrameRate.h"
#include "game/interaction/Inventory.h"
#include "game/interaction/ToolsIds.h"
#include "game/ui/hud/End.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintManager.h"
// end level

// hud
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/ui/hud/HUD.h"
// end hud

// sight
#include "game/enemy/DecreaseLineOfSight.h"
#include "game/enemy/DetectionSound.h"
#include "game/enemy/DisableDetection.h"
#include "game/enemy/EnableDetection.h"
#include "game/enemy/EnemyCam.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/NeighborChase.h"
// end sight

// hints
#include "game/ui/hud/DialogueWaterfall.h"
#include "game/ui/hud/FinalPositionArrow.h"
#include "game/ui/hud/HintSource.h"
#include "game/ui/hud/HintUpdater.h"
#include "game/ui/hud/HintUpdaterByEnemy.h"
#include "game/ui/hud/ImageHighlighter.h"
#include "game/ui/hud/MapPosition.h"
#include "game/ui/hud/NonBreakingSpaceText.h"
#include "game/ui/hud/RetainDescription.h"
#include "game/ui/hud/SelectedButtonAnimation.h"
#include "game/ui/hud/SelfTalkOnStart.h"
#include "game/ui/hud/ShowAlert.h"
#include "game/ui/hud/ShowLevelObjective.h"
#include "game/ui/hud/StartHighlighter.h"
#include "game/ui/hud/TestHud.h"
#include "game/ui/hud/Toast.h"
#include "game/ui/hud/Update_Hint.h"
// end hints

// interaction
#include "game/enemy/EnemyDoorInteraction.h"
#include "game/interaction/ApplyObject.h"
#include "game/interaction/CallbackDoor.h"
#include "game/interaction/CheckPassword.h"
#include "game/interaction/DisableDoor.h"
#include "game/interaction/DoorLiver.h"
#include "game/interaction/DoorLocks.h"
#include "game/interaction/EnableDoor.h"
#include "game/interaction/EnableLock.h"
#include "game/interaction/GluePlacer.h"
#include "game/interaction/FridgeDoorScript.h"
#include "game/interaction/InputKey.h"
#include "game/interaction/LockDoor.h"
#include "game/interaction/LockSystem.h"
#include "game/interaction/LockerDoor.h"
#include "game/interaction/OpenBox.h"
#include "game/interaction/OpenDoorManually.h"
#include "game/interaction/OpenFridge.h"
#include "game/interaction/OpenWindow.h"
#include "game/interaction/SecretDoor.h"
#include "game/interaction/SecretDoorEnable.h"
#include "game/interaction/door_op.h"
#include "game/interaction/Collectable.h"
#include "game/interaction/CollectBucket.h"
#include "game/interaction/CollectCrowbar.h"
#include "game/interaction/EnableInteractionButton.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/InteractableAsDoor.h"
#include "game/interaction/LockedDoor.h"
#include "game/interaction/ObjectInteraction.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/Tool.h"
#include "game/interaction/ToolCollection.h"
#include "game/interaction/BaseballBatToolPlacer.h"
#include "game/interaction/OpenCoffin.h"
#include "game/interaction/PlayWoopheeSound.h"
#include "game/interaction/SwordAsToolPlacer.h"
#include "game/interaction/ToolPlacer.h"
#include "game/interaction/ToolPlacerAsDoor.h"
#include "game/interaction/UseSword.h"
#include "game/interaction/WoopeeCushion.h"
#include "game/interaction/WoopeeCushionPlacer.h"
// end interaction

// screens
#include "game/enemy/EnemyInteraction.h"
#include "game/ui/menus/CheckPoint.h"
#include "game/ui/menus/DisableNext.h"
#include "game/ui/menus/ExitCollider.h"
#include "game/ui/menus/Finish.h"
#include "game/ui/menus/LevelComplete.h"
#include "game/ui/menus/LevelEnd.h"
#include "game/ui/menus/LevelEndingSituation.h"
#include "game/ui/menus/LevelFail.h"
#include "game/ui/menus/LevelWin.h"
#include "game/ui/menus/Next.h"
#include "game/ui/menus/PauseScreen.h"
// end screens

// enemy-more
#include "game/enemy/ANIMATION_STATES.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/ApplyDie.h"
#include "game/enemy/ChangeDogAnim.h"
#include "game/enemy/CheckPlayer.h"
#include "game/enemy/ChildinBathroom.h"
#include "game/enemy/DisableRandomMovement.h"
#include "game/enemy/DistractChild.h"
#include "game/enemy/DistractWayPoint.h"
#include "game/enemy/DogController.h"
#include "game/enemy/GenericWayPointMovement.h"
#include "game/enemy/HelpMe.h"
#include "game/enemy/LookInOneDirection.h"
#include "game/enemy/LookToTarget.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/PathFinder.h"
#include "game/enemy/PlayMusicAndDistract.h"
#include "game/enemy/RatReaction.h"
#include "game/enemy/RedirectDog.h"
#include "game/enemy/RedirectNeighbor.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/ThrowWeaponToPlayer.h"
#include "game/enemy/TractorWayPointMovement.h"
#include "game/enemy/VandalizeAnimationChange.h"
#include "game/enemy/VandalizeFloor.h"
#include "game/enemy/VandalizeFloorReaction.h"
#include "game/enemy/VandalizeReaction.h"
#include "game/enemy/VandalizeRun.h"
#include "game/enemy/WayPointMovementNPC.h"
#include "game/enemy/WayPointNPC.h"
#include "game/enemy/WeaponsHit.h"
#include "game/enemy/WitchIndicatorManager.h"
// end enemy-more

// menus
#include "game/ui/menus/ButtonAction.h"
#include "game/ui/menus/ButtonLocStateManagement.h"
#include "game/ui/menus/DragScrollRect.h"
#include "game/ui/menus/EpisodeManager.h"
#include "game/ui/menus/LevelDescription.h"
#include "game/ui/menus/LevelScreen.h"
#include "game/ui/menus/MainMenu.h"
#include "game/ui/menus/Paging.h"
#include "game/ui/menus/Splash.h"
#include "game/ui/menus/UnlockLevels.h"
// end menus

// ads
#include "game/ads/ADManager.h"
#include "game/ads/AdTypes.h"
#include "game/ads/OffersPanel.h"
#include "game/ads/ShowTapdaq.h"
#include "game/ads/TapdaqCaller.h"
#include "game/ads/TapdaqManager.h"
// end ads

// transitions
#include "game/environment/EaseType.h"
#include "game/environment/TransitionMove.h"
#include "game/environment/TransitionScale.h"
#include "game/environment/TweenType.h"
// end transitions

// environment
#include "game/environment/Blink.h"
#include "game/environment/BurningEffect.h"
#include "game/environment/ChangeChildBodyColor.h"
#include "game/environment/ChangeOutlineScript.h"
#include "game/environment/ChangePoolColor.h"
#include "game/environment/ContinuousRotation.h"
#include "game/environment/DayNightCycle.h"
#include "game/environment/EnableFire.h"
#include "game/environment/EnvironmentSoundChange.h"
#include "game/environment/ExteriorEffect.h"
#include "game/environment/FadeInOut.h"
#include "game/environment/FootprintsBlinking.h"
#include "game/environment/FootprintsDisable.h"
#include "game/environment/GraveSoundEffect.h"
#include "game/environment/MoveTween.h"
#include "game/environment/PlayAudio.h"
#include "game/environment/PlayAudioWithDelay.h"
#include "game/environment/RandomSounds.h"
#include "game/environment/Rotate.h"
#include "game/environment/Scale.h"
#include "game/environment/ScaleAnim.h"
#include "game/environment/SelfDestroy.h"
#include "game/environment/ShakeTween.h"
#include "game/environment/ShootTest.h"
#include "game/environment/SituationSounds.h"
#include "game/environment/SnoringSound.h"
#include "game/environment/SoundChange.h"
#include "game/environment/SoundEvent.h"
#include "game/environment/SoundOnTrigger.h"
#include "game/environment/Spinner.h"
#include "game/environment/StopWindmill.h"
#include "game/environment/tes.h"
#include "game/environment/test.h"
#include "game/environment/TestRotate.h"
#include "game/environment/TestScript.h"
#include "game/environment/TurnFireOn.h"
#include "game/environment/VisibleBG.h"
#include "game/environment/windMillFanControl.h"
// end environment

// cameras and sprint
#include "game/player/CameraMovement.h"
#include "game/player/CameraOrbit.h"
#include "game/player/DiableSecondaryCam.h"
#include "game/player/Gravity.h"
#include "game/player/LevelBoundedArea.h"
#include "game/player/MouseLook2.h"
#include "game/player/RemoveBoundary.h"
#include "game/player/SecondaryCam.h"
#include "game/player/SimpleMovement.h"
#include "game/player/Sprint.h"
#include "game/player/StopCAM.h"
#include "game/player/TurnOnCamera.h"
// end cameras and sprint

// radar
#include "game/ui/hud/Radar.h"
#include "game/ui/hud/ShiftWhileShown.h"
// end radar

// throwables
#include "game/interaction/CheckFoodBoxes.h"
#include "game/interaction/DetectPinObject.h"
#include "game/interaction/DropScript.h"
#include "game/interaction/LightInteraction.h"
#include "game/interaction/PlaceFoodBox.h"
#include "game/interaction/Stone.h"
#include "game/interaction/SwitchOnOff.h"
#include "game/interaction/ThrowFoodBox.h"
#include "game/interaction/ThrowStoneToObject.h"
// end throwables

// settings
#include "game/settings/ContentNote.h"
#include "game/settings/KeyRow.h"
#include "game/settings/LanguageRow.h"
#include "game/settings/SettingRow.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/hud/Captions.h"
#include "game/ui/hud/OnScreenControls.h"
#include "game/ui/hud/TrayShortcuts.h"
// end settings

// level pieces of the effects family
#include "game/levels/EnableObjectWithDelay.h"
#include "game/levels/RandomizeBoxes.h"
#include "game/levels/RoomTrigger.h"
// end level pieces of the effects family

// cinematics and level scripts
#include "game/levels/cinematics/BirdsEggCinematic.h"
#include "game/levels/cinematics/ChoclateAnim.h"
#include "game/levels/cinematics/Cinematic.h"
#include "game/levels/cinematics/CinematicSounds.h"
#include "game/levels/cinematics/CutOutSoundLevel6.h"
#include "game/levels/cinematics/DisableAfterTime.h"
#include "game/levels/cinematics/EnableCinematic.h"
#include "game/levels/cinematics/EnableRedControls.h"
#include "game/levels/cinematics/EndCutScene.h"
#include "game/levels/cinematics/FirstCutOut.h"
#include "game/levels/cinematics/HorseRidingStartCinematic.h"
#include "game/levels/cinematics/Level6Cutout.h"
#include "game/levels/cinematics/LookTowardsMomCin.h"
#include "game/levels/cinematics/ScientistCinematic.h"
#include "game/levels/cinematics/StartCinematic.h"
#include "game/levels/cinematics/StartCinematicTime.h"
#include "game/levels/cinematics/startFruitCinematic.h"
#include "game/levels/cinematics/Starttubewell.h"
#include "game/levels/cinematics/TractorLevelEndCinematic.h"
#include "game/levels/ACBreak.h"
#include "game/levels/ActionOnVisible.h"
#include "game/levels/ActivatingDemo.h"
#include "game/levels/BasketWithWater.h"
#include "game/levels/BlanketTrigger.h"
#include "game/levels/Check.h"
#include "game/levels/ChilliBowl.h"
#include "game/levels/CueBallAnimSound.h"
#include "game/levels/DisableCloset.h"
#include "game/levels/DisableDoorMat.h"
#include "game/levels/DisableFreezer.h"
#include "game/levels/DisableMyReplica.h"
#include "game/levels/DisableObject.h"
#include "game/levels/DisablePicture.h"
#include "game/levels/DisableShower.h"
#include "game/levels/DisableSray.h"
#include "game/levels/DisableWindow.h"
#include "game/levels/DonutCollection.h"
#include "game/levels/DropSummonCharm.h"
#include "game/levels/EnableObject.h"
#include "game/levels/EnableRose.h"
#include "game/levels/FlyingObject.h"
#include "game/levels/FlyingObjectsHandler.h"
#include "game/levels/Fruits.h"
#include "game/levels/GiveRose.h"
#include "game/levels/HideSpecificObject.h"
#include "game/levels/Level1PlayAnimOnvisible.h"
#include "game/levels/Level2PlayerActivate.h"
#include "game/levels/MagicObjectScript.h"
#include "game/levels/MoveChest.h"
#include "game/levels/ObjectsEnable.h"
#include "game/levels/OnMouseTrap.h"
#include "game/levels/OnThroneTrap.h"
#include "game/levels/OnVisibleApple.h"
#include "game/levels/PlayAnimOnVisible.h"
#include "game/levels/PositionSetter.h"
#include "game/levels/PourCup.h"
#include "game/levels/RootMotionOn.h"
#include "game/levels/RopeCut.h"
#include "game/levels/SetActive.h"
#include "game/levels/SprayPaint.h"
#include "game/levels/StealWallet.h"
#include "game/levels/StopTime.h"
#include "game/levels/TimeStop.h"
#include "game/levels/TriggerForLogEvent.h"
#include "game/levels/WashClothes.h"
#include "game/player/RoomCameraSelectors.h"
// end cinematics and level scripts

// tutorials
#include "game/ui/hud/tutorials/CollectTutorial.h"
#include "game/ui/hud/tutorials/DoorOpenTutorial.h"
#include "game/ui/hud/tutorials/GhostIndicatorTutorial.h"
#include "game/ui/hud/tutorials/Level3HintTutorial.h"
#include "game/ui/hud/tutorials/ManageLevel3Tutorials.h"
#include "game/ui/hud/tutorials/MapTutorial.h"
#include "game/ui/hud/tutorials/MovementTutorial.h"
#include "game/ui/hud/tutorials/RadarTutorial.h"
#include "game/ui/hud/tutorials/ReachKeyRoom.h"
#include "game/ui/hud/tutorials/RotateColliderTutorial.h"
#include "game/ui/hud/tutorials/RotateTutorialScript.h"
#include "game/ui/hud/tutorials/RotationTutorial.h"
#include "game/ui/hud/tutorials/ShowNeighbourTutorial.h"
#include "game/ui/hud/tutorials/ShowTutorialHint.h"
#include "game/ui/hud/tutorials/TutorialPanel.h"
#include "game/ui/hud/tutorials/UpdateNumber.h"
// end tutorials

namespace game {

// Runs straight through without a branch, so one call registers the same set whatever the platform
// or level, and no result is checked. To add a component, include its header, then put its Add
// line in the fitting block, below the Add of its base. Blocks depend on each other too:
// EnemyInteraction goes in with the screens, and enemy-more, environment and the level scripts
// hold types that build on it, so those blocks have to stay below the screens. Moving a whole
// block needs the same check as moving one line.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The game's component types are added here as their subsystems arrive; the static holders
    // (Constant, PreferenceManager, PublisherAds) are not components and need no entry.
    (void)registry;

    // player
    registry.Add<Controller3DExample>("Controller3DExample");
    // The template argument picks the class and the string is the name it is registered under. The
    // compiler checks the class against the includes but does not compare it with the string, so a
    // misspelt string still builds. Here the two are kept identical, letter for letter. When a
    // class is renamed, decide on the string separately, since whatever uses the old name would
    // have to change with it.
    registry.Add<CameraFollowExample>("CameraFollowExample");
    registry.Add<PlayerController>("PlayerController");
    registry.Add<PlayerCheck>("PlayerCheck");
    registry.Add<EnableUnhide>("EnableUnhide");
    // The blocks go by use and not by folder: this header lies under ui/hud, yet the type is
    // registered with the player's. CreditsPanel is the reverse case, with its include in the
    // player group and its Add in a block of its own near the end.
    registry.Add<ArrowLookAt>("ArrowLookAt");
    // end player

    // enemy
    RegisterEnemyStates(registry);
    // The helper call above receives the whole registry, so what it adds is not listed by name in
    // this function. It runs ahead of the components here so that its entries are in place when
    // they are added. Keep new components of this block below it.
    registry.Add<WayPoint>("WayPoint");
    registry.Add<NeighbourController>("NeighbourController");
    registry.Add<AlertComponent>("AlertComponent");
    registry.Add<SeeAndDistractEnemy>("SeeAndDistractEnemy");
    // Other movement types with similar names follow in the enemy-more block: WayPointMovementNPC,
    // GenericWayPointMovement and TractorWayPointMovement. They are separate classes with entries
    // of their own, and adding this one does not cover them.
    registry.Add<WayPointMovement>("WayPointMovement");
    registry.Add<EnemyAnimationController>("EnemyAnimationController");
    registry.Add<AngryAnimation>("AngryAnimation");
    // Not to be mixed up with EnemyAnimationController above or Animation_Controller in
    // enemy-more, which has an underscore. The three are distinct classes under distinct strings.
    registry.Add<LegacyAnimationController>("LegacyAnimationController");
    // end enemy

    // level
    RegisterToolsIds(registry);
    // RegisterEnums is called on the class itself, so no GameManagerScript object has to exist at
    // this point. What it adds is in the registry before the component is added further down this
    // block. Keep that order if either line moves.
    GameManagerScript::RegisterEnums(registry);
    // Same pattern as the line above. Both calls stand before the first component of the block, so
    // their entries are also there for the types added between here and SoundManager, such as
    // LevelData and LevelSpawner.
    SoundManager::RegisterEnums(registry);
    registry.Add<HintData>("HintData");
    registry.Add<HintManager>("HintManager");
    registry.Add<Inventory>("Inventory");
    registry.Add<LevelData>("LevelData");
    registry.Add<LevelSpawner>("LevelSpawner");
    registry.Add<GameManagerScript>("GameManagerScript");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<TargetFrameRate>("TargetFrameRate");
    registry.Add<FPPS>("FPPS");
    registry.Add<GameScene>("GameScene");
    // Names are registered without the namespace: the string is "End", not "game::End". Short,
    // general names such as End, Next, Check, Scale and Rotate therefore take up plain words, and
    // a new class with one of these names in another namespace would need a different string to
    // stay distinct.
    registry.Add<End>("End");
    // end level

    // hud
    registry.Add<HUD>("HUD");
    // This type and the next have their headers in the interaction folder but are registered with
    // the HUD, ahead of the interaction block. Interactable and Collectable are not in the
    // registry yet at this point, so if either class came to build on one of them, its line would
    // have to move below that base.
    registry.Add<DoorManual>("DoorManual");
    registry.Add<OpenDoorByKey>("OpenDoorByKey");
    // end hud

    // sight
    registry.Add<LineOfSight>("LineOfSight");
    // The includes of this group are in alphabetical order and these Adds are not. Do not sort the
    // Adds to match: the order of includes carries no meaning here, while the order of Adds
    // decides what is already registered when a type goes in.
    registry.Add<DecreaseLineOfSight>("DecreaseLineOfSight");
    registry.Add<DetectionSound>("DetectionSound");
    // Spelled "Neighbor" here, but "Neighbour" in NeighbourController and ShowNeighbourTutorial.
    // Both spellings are part of class names and registered strings, so evening them out would
    // change names and not just text.
    registry.Add<NeighborChase>("NeighborChase");
    registry.Add<EnableDetection>("EnableDetection");
    registry.Add<DisableDetection>("DisableDetection");
    registry.Add<EnemyCam>("EnemyCam");
    // end sight

    // hints
    registry.Add<HintSource>("HintSource");
    // The hint types are split over two blocks. HintData and HintManager went in with the level
    // types, so they are already registered when HintSource and the updaters are added.
    registry.Add<HintUpdater>("HintUpdater");
    registry.Add<HintUpdaterByEnemy>("HintUpdaterByEnemy");
    // A class of its own next to HintUpdater, despite the similar words. The underscore belongs to
    // the identifier and to the string alike.
    registry.Add<Update_Hint>("Update_Hint");
    registry.Add<ShowLevelObjective>("ShowLevelObjective");
    registry.Add<RetainDescription>("RetainDescription");
    registry.Add<Toast>("Toast");
    registry.Add<StartHighlighter>("StartHighlighter");
    registry.Add<ImageHighlighter>("ImageHighlighter");
    registry.Add<ShowAlert>("ShowAlert");
    registry.Add<SelectedButtonAnimation>("SelectedButtonAnimation");
    registry.Add<FinalPositionArrow>("FinalPositionArrow");
    registry.Add<MapPosition>("MapPosition");
    registry.Add<TestHud>("TestHud");
    registry.Add<DialogueWaterfall>("DialogueWaterfall");
    registry.Add<SelfTalkOnStart>("SelfTalkOnStart");
    registry.Add<NonBreakingSpaceText>("NonBreakingSpaceText");
    // end hints

    // interaction
    registry.Add<Interactable>("Interactable");
    // Interactable stands first in this block because it is a base: VandalizeFloor in enemy-more
    // builds on it, and so do level scripts further down. A type that derives from it belongs
    // somewhere below that first line, in this block or a later one.
    registry.Add<InteractableAsDoor>("InteractableAsDoor");
    registry.Add<CollectCrowbar>("CollectCrowbar");
    registry.Add<CollectBucket>("CollectBucket");
    registry.Add<LockedDoor>("LockedDoor");
    registry.Add<EnableInteractionButton>("EnableInteractionButton");
    registry.Add<ObjectInteraction>("ObjectInteraction");
    registry.Add<ApplyObject>("ApplyObject");
    registry.Add<Tool>("Tool");
    // Serves as a base for the tutorials at the end of the function. It may move within this block
    // as far as they are concerned, but it has to stay above that last block.
    registry.Add<ToolCollection>("ToolCollection");
    // Base of LightInteraction, which is added in the throwables block. That distance is easy to
    // miss: taking this line out, or moving it below the throwables, would leave LightInteraction
    // registered without its base before it.
    registry.Add<Collectable>("Collectable");
    // Goes in ahead of the types that carry its name, such as ToolPlacerAsDoor,
    // BaseballBatToolPlacer and SwordAsToolPlacer. Put further placers below it, so that the order
    // holds whether or not they derive from it.
    registry.Add<ToolPlacer>("ToolPlacer");
    registry.Add<OpenDoor>("OpenDoor");
    registry.Add<ToolPlacerAsDoor>("ToolPlacerAsDoor");
    registry.Add<OpenCoffin>("OpenCoffin");
    registry.Add<BaseballBatToolPlacer>("BaseballBatToolPlacer");
    registry.Add<GluePlacer>("GluePlacer");
    registry.Add<SwordAsToolPlacer>("SwordAsToolPlacer");
    registry.Add<UseSword>("UseSword");
    registry.Add<WoopeeCushionPlacer>("WoopeeCushionPlacer");
    registry.Add<WoopeeCushion>("WoopeeCushion");
    // "Woophee" here and "Woopee" in the two types above are both the real class names. Copying
    // the spelling of one into the string of the other would still compile but register a
    // different name.
    registry.Add<PlayWoopheeSound>("PlayWoopheeSound");
    registry.Add<OpenFridge>("OpenFridge");
    // The header comes from the enemy folder, but the type is added here, well before
    // EnemyInteraction in the screens block. The likeness of the names does not mean that
    // EnemyInteraction is already available at this point.
    registry.Add<EnemyDoorInteraction>("EnemyDoorInteraction");
    registry.Add<CallbackDoor>("CallbackDoor");
    registry.Add<CheckPassword>("CheckPassword");
    registry.Add<DisableDoor>("DisableDoor");
    registry.Add<DoorLiver>("DoorLiver");
    registry.Add<DoorLocks>("DoorLocks");
    registry.Add<EnableDoor>("EnableDoor");
    registry.Add<EnableLock>("EnableLock");
    registry.Add<FridgeDoorScript>("FridgeDoorScript");
    registry.Add<InputKey>("InputKey");
    // LockDoor, LockedDoor, LockerDoor and DoorLocks are four classes whose names differ by a few
    // letters, which makes a slip in the string easy. For example, Add<LockDoor>("LockedDoor")
    // would compile, yet "LockedDoor" would then be passed for two classes and "LockDoor" for
    // none. Compare both halves of the line when copying one.
    registry.Add<LockDoor>("LockDoor");
    registry.Add<LockSystem>("LockSystem");
    registry.Add<LockerDoor>("LockerDoor");
    registry.Add<OpenBox>("OpenBox");
    registry.Add<OpenDoorManually>("OpenDoorManually");
    registry.Add<OpenWindow>("OpenWindow");
    registry.Add<SecretDoor>("SecretDoor");
    registry.Add<SecretDoorEnable>("SecretDoorEnable");
    // Lower case with an underscore, exactly as the class is declared. C++ identifiers are
    // case-sensitive, and the string keeps the same form as the other entries do.
    registry.Add<door_op>("door_op");
    // end interaction

    // screens
    registry.Add<LevelComplete>("LevelComplete");
    registry.Add<LevelFail>("LevelFail");
    registry.Add<PauseScreen>("PauseScreen");
    registry.Add<Finish>("Finish");
    registry.Add<CheckPoint>("CheckPoint");
    registry.Add<LevelEnd>("LevelEnd");
    registry.Add<LevelWin>("LevelWin");
    // The entry that several later blocks lean on: the reactions in enemy-more, BurningEffect in
    // the environment block and some of the level scripts build on this class. It sits with the
    // screens although its header is in the enemy folder. Moving it down to enemy-more would be
    // possible only above the types there that derive from it, and moving it below the environment
    // block would put it after BurningEffect.
    registry.Add<EnemyInteraction>("EnemyInteraction");
    registry.Add<Next>("Next");
    registry.Add<LevelEndingSituation>("LevelEndingSituation");
    registry.Add<ExitCollider>("ExitCollider");
    registry.Add<DisableNext>("DisableNext");
    // end screens

    // enemy-more (after screens: the reactions build on EnemyInteraction)
    RegisterAnimationStates(registry);
    // RegisterAnimationStates has run just before this, in the same way as RegisterEnemyStates in
    // the first enemy block. The header ANIMATION_STATES.h has no Add line under its own name; the
    // helper call stands in its place.
    registry.Add<DistractWayPoint>("DistractWayPoint");
    registry.Add<DistractChild>("DistractChild");
    registry.Add<PlayMusicAndDistract>("PlayMusicAndDistract");
    registry.Add<RedirectNeighbor>("RedirectNeighbor");
    registry.Add<DogController>("DogController");
    registry.Add<RedirectDog>("RedirectDog");
    registry.Add<ChangeDogAnim>("ChangeDogAnim");
    registry.Add<WayPointNPC>("WayPointNPC");
    // The underscore is what sets this name apart from the animation controllers of the first
    // enemy block, so keep it in both the template argument and the string.
    registry.Add<Animation_Controller>("Animation_Controller");
    registry.Add<WayPointMovementNPC>("WayPointMovementNPC");
    registry.Add<NPC_Controller>("NPC_Controller");
    registry.Add<GenericWayPointMovement>("GenericWayPointMovement");
    registry.Add<TractorWayPointMovement>("TractorWayPointMovement");
    registry.Add<ChildinBathroom>("ChildinBathroom");
    registry.Add<RatReaction>("RatReaction");
    // The reactions need EnemyInteraction, which went in with the screens. Since that base lies in
    // an earlier block, a new reaction can go on any line of this block without upsetting that
    // dependency.
    registry.Add<VandalizeReaction>("VandalizeReaction");
    // Differs from VandalizeFloor, added two lines below, which builds on Interactable. The bases
    // of both lines are registered in earlier blocks, so neither of the two has to come before the
    // other on that account.
    registry.Add<VandalizeFloorReaction>("VandalizeFloorReaction");
    registry.Add<VandalizeAnimationChange>("VandalizeAnimationChange");
    registry.Add<VandalizeFloor>("VandalizeFloor");  // after its base Interactable
    registry.Add<VandalizeRun>("VandalizeRun");
    registry.Add<RunAway>("RunAway");
    registry.Add<HelpMe>("HelpMe");
    registry.Add<ThrowWeaponToPlayer>("ThrowWeaponToPlayer");
    registry.Add<WeaponsHit>("WeaponsHit");
    registry.Add<LookToTarget>("LookToTarget");
    registry.Add<LookInOneDirection>("LookInOneDirection");
    registry.Add<DisableRandomMovement>("DisableRandomMovement");
    registry.Add<CheckPlayer>("CheckPlayer");
    registry.Add<ApplyDie>("ApplyDie");
    registry.Add<PathFinder>("PathFinder");
    registry.Add<WitchIndicatorManager>("WitchIndicatorManager");
    // end enemy-more

    // menus
    registry.Add<Splash>("Splash");
    // Not every header from ui/menus is registered here: PauseScreen, LevelComplete, LevelFail and
    // others from that folder are in the screens block further up. Look in both places before
    // adding a type from there.
    registry.Add<MainMenu>("MainMenu");
    registry.Add<EpisodeManager>("EpisodeManager");
    registry.Add<LevelScreen>("LevelScreen");
    registry.Add<ButtonLocStateManagement>("ButtonLocStateManagement");
    registry.Add<LevelDescription>("LevelDescription");
    registry.Add<UnlockLevels>("UnlockLevels");
    registry.Add<Paging>("Paging");
    registry.Add<DragScrollRect>("DragScrollRect");
    registry.Add<ButtonAction>("ButtonAction");
    // end menus

    // ads
    RegisterAdTypes(registry);
    // RegisterAdTypes comes first and covers the AdTypes header, which has no Add line of its own.
    // PublisherAds is left out on purpose, being a static holder and not a component.
    registry.Add<TapdaqManager>("TapdaqManager");
    registry.Add<ADManager>("ADManager");
    registry.Add<TapdaqCaller>("TapdaqCaller");
    registry.Add<ShowTapdaq>("ShowTapdaq");
    registry.Add<OffersPanel>("OffersPanel");
    // end ads

    // transitions
    RegisterEaseType(registry);
    // EaseType and TweenType have no Add line; each has a free function instead, unlike the enums
    // registered through a static RegisterEnums of their class. Both functions run before the two
    // transition components, so their entries are present when TransitionMove and TransitionScale
    // go in.
    RegisterTweenType(registry);
    registry.Add<TransitionMove>("TransitionMove");
    registry.Add<TransitionScale>("TransitionScale");
    // end transitions

    // environment
    registry.Add<Blink>("Blink");
    // This block runs alphabetically with capitals ahead of small letters, which is why tes, test
    // and windMillFanControl follow VisibleBG. BurningEffect is the exception, set apart at the
    // end with a note on its base. A new type that builds on another one here should follow its
    // base even where the alphabet says otherwise.
    registry.Add<ChangeChildBodyColor>("ChangeChildBodyColor");
    registry.Add<ChangeOutlineScript>("ChangeOutlineScript");
    registry.Add<ChangePoolColor>("ChangePoolColor");
    registry.Add<ContinuousRotation>("ContinuousRotation");
    registry.Add<DayNightCycle>("DayNightCycle");
    registry.Add<EnableFire>("EnableFire");
    registry.Add<EnvironmentSoundChange>("EnvironmentSoundChange");
    registry.Add<ExteriorEffect>("ExteriorEffect");
    registry.Add<FadeInOut>("FadeInOut");
    registry.Add<FootprintsBlinking>("FootprintsBlinking");
    registry.Add<FootprintsDisable>("FootprintsDisable");
    registry.Add<GraveSoundEffect>("GraveSoundEffect");
    registry.Add<MoveTween>("MoveTween");
    registry.Add<PlayAudio>("PlayAudio");
    registry.Add<PlayAudioWithDelay>("PlayAudioWithDelay");
    registry.Add<RandomSounds>("RandomSounds");
    // More than a plain entry: the cinematics and level scripts block counts on Rotate as a base.
    // It must remain above that block.
    registry.Add<Rotate>("Rotate");
    registry.Add<Scale>("Scale");
    registry.Add<ScaleAnim>("ScaleAnim");
    registry.Add<SelfDestroy>("SelfDestroy");
    registry.Add<ShakeTween>("ShakeTween");
    registry.Add<ShootTest>("ShootTest");
    registry.Add<SituationSounds>("SituationSounds");
    registry.Add<SnoringSound>("SnoringSound");
    registry.Add<SoundChange>("SoundChange");
    registry.Add<SoundEvent>("SoundEvent");
    registry.Add<SoundOnTrigger>("SoundOnTrigger");
    registry.Add<Spinner>("Spinner");
    registry.Add<StopWindmill>("StopWindmill");
    registry.Add<TestRotate>("TestRotate");
    registry.Add<TestScript>("TestScript");
    registry.Add<TurnFireOn>("TurnFireOn");
    registry.Add<VisibleBG>("VisibleBG");
    // This type and the next are two classes whose names differ by one letter. Neither is a
    // misspelling of the other as far as the registry goes, so removing one as a duplicate would
    // drop a type.
    registry.Add<tes>("tes");
    registry.Add<test>("test");
    registry.Add<windMillFanControl>("windMillFanControl");
    registry.Add<BurningEffect>("BurningEffect");  // after its base EnemyInteraction
    // end environment

    // cameras and sprint
    MouseLook2::RegisterEnums(registry);
    // The MouseLook2 enums are registered at the head of the block, while the class itself follows
    // a few lines down. Components added in between, from here to LevelBoundedArea, therefore also
    // find those enums in place.
    registry.Add<CameraMovement>("CameraMovement");
    registry.Add<CameraOrbit>("CameraOrbit");
    // The spelling "Diable" is shared by the header, the class and the string. Correcting it in
    // the string alone would break the match between class and registered name that the other
    // entries keep.
    registry.Add<DiableSecondaryCam>("DiableSecondaryCam");
    registry.Add<Gravity>("Gravity");
    registry.Add<LevelBoundedArea>("LevelBoundedArea");
    registry.Add<MouseLook2>("MouseLook2");
    registry.Add<RemoveBoundary>("RemoveBoundary");
    registry.Add<SecondaryCam>("SecondaryCam");
    registry.Add<SimpleMovement>("SimpleMovement");
    registry.Add<Sprint>("Sprint");
    registry.Add<StopCAM>("StopCAM");
    registry.Add<TurnOnCamera>("TurnOnCamera");
    // end cameras and sprint

    // radar
    Radar::RegisterEnums(registry);
    // Enums first, then the class, as with MouseLook2 and SoundManager. Here the two calls are
    // adjacent and should be moved together.
    registry.Add<Radar>("Radar");
    registry.Add<ShiftWhileShown>("ShiftWhileShown");
    // end radar

    // throwables
    registry.Add<CheckFoodBoxes>("CheckFoodBoxes");
    registry.Add<DetectPinObject>("DetectPinObject");
    registry.Add<DropScript>("DropScript");
    registry.Add<PlaceFoodBox>("PlaceFoodBox");
    registry.Add<Stone>("Stone");
    registry.Add<SwitchOnOff>("SwitchOnOff");
    registry.Add<ThrowFoodBox>("ThrowFoodBox");
    registry.Add<ThrowStoneToObject>("ThrowStoneToObject");
    registry.Add<LightInteraction>("LightInteraction");  // after its base Collectable
    // end throwables

    // settings
    registry.Add<SettingsPanel>("SettingsPanel");
    // SettingRow goes in ahead of LanguageRow and KeyRow, so the general row is known before the
    // two special ones. Captions, OnScreenControls and TrayShortcuts below have their headers
    // under ui/hud but are registered with the settings.
    registry.Add<SettingRow>("SettingRow");
    registry.Add<LanguageRow>("LanguageRow");
    registry.Add<KeyRow>("KeyRow");
    registry.Add<Captions>("Captions");
    registry.Add<OnScreenControls>("OnScreenControls");
    registry.Add<ContentNote>("ContentNote");
    registry.Add<TrayShortcuts>("TrayShortcuts");
    // end settings

    // credits
    registry.Add<CreditsPanel>("CreditsPanel");
    // end credits

    // level pieces of the effects family
    registry.Add<EnableObjectWithDelay>("EnableObjectWithDelay");
    // EnableObjectWithDelay, just above, is separate from EnableObject, which is added in the next
    // block. Both entries are needed.
    registry.Add<RandomizeBoxes>("RandomizeBoxes");
    registry.Add<RoomTrigger>("RoomTrigger");
    // end level pieces of the effects family

    // cinematics and level scripts (bases first: Cinematic, ActionOnVisible; Rotate, Interactable and
    // EnemyInteraction are registered above)
    registry.Add<Cinematic>("Cinematic");
    // Cinematic has to stay the first of its family. Sorting this block by name would put
    // BirdsEggCinematic and ChoclateAnim ahead of it, and a type that builds on Cinematic would
    // then be registered before its base.
    registry.Add<HorseRidingStartCinematic>("HorseRidingStartCinematic");
    registry.Add<startFruitCinematic>("startFruitCinematic");
    registry.Add<TractorLevelEndCinematic>("TractorLevelEndCinematic");
    registry.Add<EndCutScene>("EndCutScene");
    registry.Add<StartCinematic>("StartCinematic");
    registry.Add<StartCinematicTime>("StartCinematicTime");
    registry.Add<ScientistCinematic>("ScientistCinematic");
    registry.Add<FirstCutOut>("FirstCutOut");
    // The names around here write "Cutout", "CutOut" and "CutScene" in different ways:
    // Level6Cutout, FirstCutOut, CutOutSoundLevel6 and EndCutScene. Copy each from its class
    // declaration instead of going by its neighbours.
    registry.Add<Level6Cutout>("Level6Cutout");
    registry.Add<EnableRedControls>("EnableRedControls");
    registry.Add<ChoclateAnim>("ChoclateAnim");
    registry.Add<Starttubewell>("Starttubewell");
    registry.Add<DisableAfterTime>("DisableAfterTime");
    registry.Add<EnableCinematic>("EnableCinematic");
    registry.Add<BirdsEggCinematic>("BirdsEggCinematic");
    registry.Add<CutOutSoundLevel6>("CutOutSoundLevel6");
    registry.Add<CinematicSounds>("CinematicSounds");
    registry.Add<LookTowardsMomCin>("LookTowardsMomCin");
    // One of the three bases of the tutorials. Nothing in this block is marked as depending on it,
    // so the link shows up only in the last block, which has to remain below this line.
    registry.Add<TriggerForLogEvent>("TriggerForLogEvent");
    registry.Add<DisableShower>("DisableShower");
    registry.Add<ObjectsEnable>("ObjectsEnable");
    registry.Add<RootMotionOn>("RootMotionOn");
    registry.Add<DisableMyReplica>("DisableMyReplica");
    registry.Add<BlanketTrigger>("BlanketTrigger");
    registry.Add<DropSummonCharm>("DropSummonCharm");
    registry.Add<Level2PlayerActivate>("Level2PlayerActivate");
    registry.Add<WashClothes>("WashClothes");
    registry.Add<Check>("Check");
    registry.Add<DisableWindow>("DisableWindow");
    registry.Add<DisableCloset>("DisableCloset");
    registry.Add<DisableDoorMat>("DisableDoorMat");
    registry.Add<DisablePicture>("DisablePicture");
    registry.Add<DisableFreezer>("DisableFreezer");
    registry.Add<DisableObject>("DisableObject");
    registry.Add<HideSpecificObject>("HideSpecificObject");
    // SetActive is a class here, registered like any other component, although the name reads like
    // a method call. The same goes for StopTime, MoveChest and similar names in this block.
    registry.Add<SetActive>("SetActive");
    registry.Add<EnableObject>("EnableObject");
    registry.Add<DisableSray>("DisableSray");
    registry.Add<ActivatingDemo>("ActivatingDemo");
    registry.Add<StopTime>("StopTime");
    // TimeStop and StopTime are two classes with the words swapped. A string exchanged between the
    // two lines would compile and give each class the other's name.
    registry.Add<TimeStop>("TimeStop");
    registry.Add<MoveChest>("MoveChest");
    registry.Add<GiveRose>("GiveRose");
    registry.Add<EnableRose>("EnableRose");
    registry.Add<PourCup>("PourCup");
    registry.Add<ACBreak>("ACBreak");
    // A base, placed directly before the types named after it and also needed by the tutorials.
    // The lines above this one cannot count on it, so a new script that derives from
    // ActionOnVisible belongs below it, even if its subject fits better with an earlier group.
    registry.Add<ActionOnVisible>("ActionOnVisible");
    registry.Add<PlayAnimOnVisible>("PlayAnimOnVisible");
    registry.Add<Level1PlayAnimOnvisible>("Level1PlayAnimOnvisible");
    registry.Add<OnVisibleApple>("OnVisibleApple");
    registry.Add<ChilliBowl>("ChilliBowl");
    registry.Add<BasketWithWater>("BasketWithWater");
    registry.Add<OnMouseTrap>("OnMouseTrap");
    registry.Add<OnThroneTrap>("OnThroneTrap");
    registry.Add<FlyingObject>("FlyingObject");
    registry.Add<FlyingObjectsHandler>("FlyingObjectsHandler");
    registry.Add<Fruits>("Fruits");
    registry.Add<DonutCollection>("DonutCollection");
    registry.Add<CueBallAnimSound>("CueBallAnimSound");
    registry.Add<PositionSetter>("PositionSetter");
    registry.Add<RopeCut>("RopeCut");
    registry.Add<MagicObjectScript>("MagicObjectScript");
    registry.Add<SprayPaint>("SprayPaint");
    registry.Add<StealWallet>("StealWallet");
    // Its header is in the player folder, but both the include and the Add are kept at the end of
    // the level scripts, not with the cameras.
    registry.Add<RoomCameraSelectors>("RoomCameraSelectors");
    // end cinematics and level scripts

    // tutorials (after their bases ActionOnVisible, ToolCollection and TriggerForLogEvent)
    registry.Add<MovementTutorial>("MovementTutorial");
    // The bases of the tutorials are spread out: ToolCollection is in the interaction block,
    // TriggerForLogEvent and ActionOnVisible are in the level scripts. The earliest place that has
    // all three registered is just below ActionOnVisible, so this block cannot move up among the
    // HUD or hint types, even though its headers lie under ui/hud.
    registry.Add<RotationTutorial>("RotationTutorial");
    // RotateColliderTutorial, RotationTutorial and RotateTutorialScript are three separate
    // entries. Check the whole name, not just its beginning, before changing or removing one.
    registry.Add<RotateColliderTutorial>("RotateColliderTutorial");
    registry.Add<CollectTutorial>("CollectTutorial");
    registry.Add<ShowNeighbourTutorial>("ShowNeighbourTutorial");
    registry.Add<ShowTutorialHint>("ShowTutorialHint");
    registry.Add<ManageLevel3Tutorials>("ManageLevel3Tutorials");
    registry.Add<ReachKeyRoom>("ReachKeyRoom");
    registry.Add<Level3HintTutorial>("Level3HintTutorial");
    registry.Add<GhostIndicatorTutorial>("GhostIndicatorTutorial");
    registry.Add<TutorialPanel>("TutorialPanel");
    registry.Add<RadarTutorial>("RadarTutorial");
    registry.Add<MapTutorial>("MapTutorial");
    registry.Add<UpdateNumber>("UpdateNumber");
    registry.Add<DoorOpenTutorial>("DoorOpenTutorial");
    // The last entry, so the types added above are in the registry by now. A block for types that
    // draw on several others can follow this one without disturbing the existing order.
    registry.Add<RotateTutorialScript>("RotateTutorialScript");
    // end tutorials
}

}  // namespace game

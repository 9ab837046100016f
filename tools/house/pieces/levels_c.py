"""Set pieces of levels 9-16 that no family module places: level 12's pool blinding the kid."""


def pool_blind():
    # The water volume of the pool (x 3..12, z 17..25, bottom -1.4, surface -0.2): from his first
    # swim on the kid sees only a step around him.
    return {"id": "l12-pool-blind", "name": "PoolBlind", "transform": {"position": [7.5, -0.8, 21.0]},
            "components": [{"type": "DecreaseLineOfSight"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [9, 1.2, 8]}]}


def level_pieces(n):
    return [pool_blind()] if n == 12 else []

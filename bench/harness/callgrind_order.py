"""Prints the functions of one program file that callgrind profiles saw run, hottest first.

Usage: callgrind_order.py PROGRAM_NAME PROFILE...
The profiles are parts of one run in their order (dumps): the functions a part ran that no
earlier part ran come after those of the earlier parts, each part's hottest first. A function's
cost is its own instructions (not its callees'); the recursion levels callgrind tells apart
count as one function, and code without a symbol is left out. The list is a symbol ordering
file for lld.
"""
import sys

program = "/" + sys.argv[1]
cost = {}
for index, path in enumerate(sys.argv[2:]):
    obj = fn = None
    after_call = False
    with open(path, errors="replace") as profile:
        for line in profile:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                obj = line[3:]
            elif line.startswith("fn="):
                fn = line[3:]
            elif line.startswith("calls="):
                after_call = True  # the next cost line is the call's inclusive cost
            elif line[:1].isdigit() or line[:1] in "+-*":
                if after_call:
                    after_call = False
                elif obj and obj.endswith(program) and fn:
                    fields = line.split()
                    instructions = int(fields[1]) if len(fields) > 1 else 0
                    key = (index, fn)
                    cost[key] = cost.get(key, 0) + instructions
parts = {}
for (index, name), instructions in cost.items():
    name = name.split("'")[0]  # a recursion level
    if name.startswith("0x"):
        continue  # code without a symbol
    parts.setdefault(name, {})
    parts[name][index] = parts[name].get(index, 0) + instructions
# Each function by the first part that ran it, then by its cost there.
rank = {name: (min(seen), -seen[min(seen)], name) for name, seen in parts.items()}
print("\n".join(sorted(rank, key=rank.get)))

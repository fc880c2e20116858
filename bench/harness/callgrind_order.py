"""Prints the functions of one program file that a callgrind profile saw run, hottest first.

Usage: callgrind_order.py PROGRAM_NAME PROFILE...
A function's cost is its own instructions (not its callees'), summed over the profiles; the
recursion levels callgrind tells apart count as one function, and code without a symbol is left
out. The list is a symbol ordering file for lld.
"""
import sys

program = "/" + sys.argv[1]
cost = {}
for path in sys.argv[2:]:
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
                    cost[fn] = cost.get(fn, 0) + (int(fields[1]) if len(fields) > 1 else 0)
names = {}
for name, instructions in cost.items():
    name = name.split("'")[0]  # a recursion level
    if name.startswith("0x"):
        continue  # code without a symbol
    names[name] = names.get(name, 0) + instructions
print("\n".join(name for name, _ in sorted(names.items(), key=lambda item: (-item[1], item[0]))))

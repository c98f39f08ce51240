// Reads @mdn/browser-compat-data's data.json and prints, for every CSS property, at-rule,
// value type or function and selector (and their direct sub-features), the first Chrome
// version that ships it unflagged and unprefixed. Values: a version string, or "no" when
// Chrome has never shipped it. Used by refresh-data.sh only.
import { readFileSync } from 'node:fs';

const [, , dataPath, version] = process.argv;
const css = JSON.parse(readFileSync(dataPath, 'utf8')).css;

function firstChrome(compat) {
    const support = compat?.support?.chrome;
    if (support === undefined) return null;
    let best = null;
    for (const s of [support].flat()) {
        if (s.flags || s.prefix || s.alternative_name) continue;
        let v = s.version_added;
        if (v === true) v = '1';
        if (typeof v !== 'string' || v === 'preview') continue;
        v = v.replace(/^≤/, '');
        if (best === null || parseFloat(v) < parseFloat(best)) best = v;
    }
    return best ?? 'no';
}

const result = { source: `@mdn/browser-compat-data ${version}` };
const depth = { properties: 1, 'at-rules': 2, types: 2, selectors: 0 };
for (const [group, maxDepth] of Object.entries(depth)) {
    const out = {};
    const walk = (node, path, level) => {
        for (const [key, child] of Object.entries(node)) {
            if (key === '__compat' || typeof child !== 'object') continue;
            const name = path ? `${path}.${key}` : key;
            const v = firstChrome(child.__compat);
            if (v !== null) out[name] = v;
            if (level < maxDepth) walk(child, name, level + 1);
        }
    };
    walk(css[group], '', 0);
    result[group] = out;
}
process.stdout.write(JSON.stringify(result, null, 0).replace(/,"/g, ',\n"') + '\n');

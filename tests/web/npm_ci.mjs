// Installs the packages of FOLDER/package-lock.json into FOLDER/node_modules from the npm
// registry, each checked against the lockfile's integrity: `npm ci` for these plain
// JavaScript packages, without Debian's npm and the few hundred packages it needs, which
// would add minutes to every fresh chroot for what fits here.
//   node npm_ci.mjs FOLDER
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { join } from "node:path";

const [folder] = process.argv.slice(2);
const { packages } = JSON.parse(readFileSync(join(folder, "package-lock.json"), "utf8"));
rmSync(join(folder, "node_modules"), { recursive: true, force: true });

// Whether data has the integrity the lockfile gives, as Subresource Integrity writes it and
// npm reads it: hashes separated by white space, each an algorithm, "-", the digest in
// base64 and options after "?" that say nothing about the data. The strongest algorithm
// present decides, and any of its digests may match; a lockfile without one we know fails.
const algorithms = ["sha1", "sha256", "sha384", "sha512"];  // weakest first
function hasIntegrity(data, integrity) {
  const hashes = (integrity ?? "").trim().split(/\s+/).map((hash) => {
    const [, algorithm, digest] = hash.match(/^([^-]+)-([^?]*)/) ?? [];
    return { algorithm, digest, strength: algorithms.indexOf(algorithm) };
  });
  const strongest = Math.max(...hashes.map(({ strength }) => strength));
  if (strongest < 0) throw new Error(`no hash of ${algorithms.join(", ")} in "${integrity}"`);
  return hashes.some(({ algorithm, digest, strength }) =>
    strength === strongest && createHash(algorithm).update(data).digest("base64") === digest);
}

// A few downloads at a time: a proxy may refuse a crowd of connections.
async function install([path, { version, integrity, resolved }]) {
  const name = path.slice(path.lastIndexOf("node_modules/") + "node_modules/".length);
  const url = resolved ?? `https://registry.npmjs.org/${name}/-/${name.split("/").pop()}-${version}.tgz`;
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const tarball = Buffer.from(await response.arrayBuffer());
  if (!hasIntegrity(tarball, integrity)) throw new Error(`${url}: not the lockfile's ${integrity}`);
  mkdirSync(join(folder, path), { recursive: true });
  execFileSync("tar", ["-xzf", "-", "-C", join(folder, path), "--strip-components=1"], { input: tarball });
}
const queue = Object.entries(packages).filter(([path]) => path !== "");
const count = queue.length;
await Promise.all(Array.from({ length: 4 }, async () => {
  while (queue.length > 0) await install(queue.shift());
}));
console.log(`${count} packages in ${join(folder, "node_modules")}`);

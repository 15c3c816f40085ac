// The typefaces the game letters with, as the font package ships them.
const JUDSON = 'art/node_modules/@expo-google-fonts/judson';

export default function bake(job) {
  job.write('fonts/Judson-Regular.ttf', job.read(`${JUDSON}/Judson_400Regular.ttf`));
  job.write('fonts/Judson-Bold.ttf', job.read(`${JUDSON}/Judson_700Bold.ttf`));
  job.write('fonts/Judson-Italic.ttf', job.read(`${JUDSON}/Judson_400Regular_Italic.ttf`));
}

DELIMITER //
-- General registry: geographic codes, persons, properties, service
-- connections and suppliers. Grids show the first columns of these results by
-- position, so their order is part of each procedure's contract.

-- A person's display name: surnames and names of a natural person, the
-- business name of a legal one.
DROP FUNCTION IF EXISTS gen_nombre_persona//
CREATE FUNCTION gen_nombre_persona(pTipo VARCHAR(1), pApePat VARCHAR(240), pApeMat VARCHAR(240),
                                   pNombres VARCHAR(240), pRazSocial VARCHAR(240)) RETURNS VARCHAR(800)
  DETERMINISTIC
BEGIN
  IF pTipo = 'J' THEN
    RETURN TRIM(IFNULL(pRazSocial, ''));
  END IF;
  RETURN TRIM(CONCAT_WS(' ', NULLIF(TRIM(pApePat), ''), NULLIF(TRIM(pApeMat), ''), NULLIF(TRIM(pNombres), '')));
END
//

-- A staff member's display name (surnames first, as gen_nombre_persona writes
-- a natural person's); NULL for a key no staff member has.
DROP FUNCTION IF EXISTS rhs_nombre_personal//
CREATE FUNCTION rhs_nombre_personal(pIdPersonal VARCHAR(10)) RETURNS VARCHAR(800)
  READS SQL DATA
BEGIN
  RETURN (SELECT gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL)
            FROM rhs_personal p WHERE p.Id_Personal = TRIM(pIdPersonal) LIMIT 1);
END
//

-- A property with its address and owner, every text ready to show; the
-- procedures read a property's address and owner here rather than joining
-- the street, zone and person tables each on its own. Columns:
--   Id_Predio, Id_Ubigeo, Id_Sector, Id_Zona, Id_Manzana, Id_Calle, Id_Ruta,
--   Id_Propietario                      the property's own keys
--   Id_TipoVia, Id_TipoZona             the street's and the zone's types
--   Distrito                            the district's name ('' when none)
--   Sector                              the sector's long name ('' when none)
--   TipZona, NomZona                    the zone's type (short) and name
--   Zona                                TipZona NomZona
--   Manzana                             the block's name ('' when none)
--   TipVia, NomVia                      the street's type (short) and name
--   Calle                               TipVia NomVia
--   Num_Princ, Num_Sec                  the numbers as stored ('' when none)
--   Numeracion                          Num_Princ - Num_Sec
--   Direccion                           Calle Num_Princ (street and number)
--   Direccion_Completa                  Direccion TipZona NomZona
--   Referencia, Tipo_Predio, Id_TConstruccion, Estado_Habit, Estado
--                                       as stored
--   Propietario                         the owner's name (gen_nombre_persona; '' when none)
--   Doc_Propietario                     the owner's document type (short) and number
-- Every address part left empty is skipped, so no text carries a double space.
DROP VIEW IF EXISTS gen_vista_predio//
CREATE VIEW gen_vista_predio AS
  SELECT p.Id_Predio, p.Id_Ubigeo, p.Id_Sector, p.Id_Zona, p.Id_Manzana, p.Id_Calle, p.Id_Ruta,
         p.Id_Propietario, v.Id_Tipo AS Id_TipoVia, z.Id_Tipo AS Id_TipoZona,
         IFNULL(u.Descripcion, '') AS Distrito,
         IFNULL(s.Desc_Larga, '') AS Sector,
         IFNULL(sz.Desc_Corta, '') AS TipZona, IFNULL(z.Descripcion, '') AS NomZona,
         TRIM(CONCAT_WS(' ', NULLIF(TRIM(sz.Desc_Corta), ''), NULLIF(TRIM(z.Descripcion), ''))) AS Zona,
         IFNULL(mz.Descripcion, '') AS Manzana,
         IFNULL(sv.Desc_Corta, '') AS TipVia, IFNULL(v.Descripcion, '') AS NomVia,
         TRIM(CONCAT_WS(' ', NULLIF(TRIM(sv.Desc_Corta), ''), NULLIF(TRIM(v.Descripcion), ''))) AS Calle,
         IFNULL(p.Num_Princ, '') AS Num_Princ, IFNULL(p.Num_Sec, '') AS Num_Sec,
         TRIM(CONCAT_WS(' - ', NULLIF(TRIM(p.Num_Princ), ''), NULLIF(TRIM(p.Num_Sec), ''))) AS Numeracion,
         TRIM(CONCAT_WS(' ', NULLIF(TRIM(sv.Desc_Corta), ''), NULLIF(TRIM(v.Descripcion), ''),
                        NULLIF(TRIM(p.Num_Princ), ''))) AS Direccion,
         TRIM(CONCAT_WS(' ', NULLIF(TRIM(sv.Desc_Corta), ''), NULLIF(TRIM(v.Descripcion), ''),
                        NULLIF(TRIM(p.Num_Princ), ''), NULLIF(TRIM(sz.Desc_Corta), ''),
                        NULLIF(TRIM(z.Descripcion), ''))) AS Direccion_Completa,
         p.Referencia, p.Tipo_Predio, p.Id_TConstruccion, p.Estado_Habit, p.Estado,
         IFNULL(gen_nombre_persona(o.Tipo_Personeria, o.ApePat, o.ApeMat, o.Nombres, o.RazSocial), '') AS Propietario,
         TRIM(CONCAT_WS(' ', NULLIF(TRIM(d.Desc_Corta), ''), NULLIF(TRIM(o.NumDocumento), ''))) AS Doc_Propietario
    FROM gen_predios p
    LEFT JOIN gen_ubigeo u ON u.Id_Ubigeo = p.Id_Ubigeo
    LEFT JOIN cat_sectores s ON s.Id_Sector = p.Id_Sector
    LEFT JOIN cat_zonas z ON z.Id_Zona = p.Id_Zona
    LEFT JOIN snt_zonas sz ON sz.Id_Zona = z.Id_Tipo
    LEFT JOIN cat_manzanas mz ON mz.Id_Manzana = p.Id_Manzana
    LEFT JOIN cat_vias v ON v.Id_Via = p.Id_Calle
    LEFT JOIN snt_vias sv ON sv.Id_Via = v.Id_Tipo
    LEFT JOIN gen_personas o ON o.Id_Persona = p.Id_Propietario
    LEFT JOIN gen_docident d ON d.Id_DocIdent = o.Id_DocIdentidad
//

-- The text shown for a geographic code: department, province and district
-- joined by " - "; no row when the code is not registered. A department has
-- 2 digits, a province 4 (its department first), a district 6.
DROP PROCEDURE IF EXISTS gen_obtener_ubigeo//
CREATE PROCEDURE gen_obtener_ubigeo(pIdUbigeo VARCHAR(240))
BEGIN
  SELECT CONCAT_WS(' - ',
                   IF(CHAR_LENGTH(u.Id_Ubigeo) > 2, dp.Descripcion, NULL),
                   IF(CHAR_LENGTH(u.Id_Ubigeo) > 4, pv.Descripcion, NULL),
                   u.Descripcion) AS Desc_Ubigeo,
         u.Id_Ubigeo, u.Tipo
    FROM gen_ubigeo u
    LEFT JOIN gen_ubigeo dp ON dp.Id_Ubigeo = LEFT(u.Id_Ubigeo, 2)
    LEFT JOIN gen_ubigeo pv ON pv.Id_Ubigeo = LEFT(u.Id_Ubigeo, 4)
   WHERE u.Id_Ubigeo = TRIM(pIdUbigeo);
END
//

DROP PROCEDURE IF EXISTS gen_obtener_persona_x_iddoc_numdoc//
CREATE PROCEDURE gen_obtener_persona_x_iddoc_numdoc(pIdDocIdent VARCHAR(240), pNumDocumento VARCHAR(240))
BEGIN
  SELECT Id_Persona, Tipo_Personeria, Nombres, ApePat, ApeMat, RazSocial
    FROM gen_personas
   WHERE Id_DocIdentidad = TRIM(pIdDocIdent) AND NumDocumento = TRIM(pNumDocumento);
END
//

-- Display name, document short name, number, active flag, Id_Persona.
DROP PROCEDURE IF EXISTS gen_lista_personas//
CREATE PROCEDURE gen_lista_personas()
BEGIN
  SELECT gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial) AS Nombres,
         IFNULL(d.Desc_Corta, '') AS Doc_Identidad, p.NumDocumento, p.Estado, p.Id_Persona
    FROM gen_personas p
    LEFT JOIN gen_docident d ON d.Id_DocIdent = p.Id_DocIdentidad
   ORDER BY Nombres;
END
//

-- The covered districts with their provinces and departments, each node after
-- its parent: departments, then provinces, then districts; a node's parent is
-- named by the first 2 (province) or 4 (district) digits of its code.
DROP PROCEDURE IF EXISTS gen_ubigeo_coberturado//
CREATE PROCEDURE gen_ubigeo_coberturado()
BEGIN
  SELECT Id_Linea, Id_Padre, Descripcion, Tipo, Codigo
    FROM (SELECT u.Id_Ubigeo AS Id_Linea, '' AS Id_Padre, u.Descripcion, u.Tipo, u.Id_Ubigeo AS Codigo, 1 AS Nivel
            FROM gen_ubigeo u
           WHERE u.Tipo = 'DP'
             AND EXISTS (SELECT 1 FROM gen_ubigeo d
                          WHERE d.Tipo = 'DT' AND d.Cobertura = 1 AND LEFT(d.Id_Ubigeo, 2) = LEFT(u.Id_Ubigeo, 2))
          UNION ALL
          SELECT u.Id_Ubigeo, LEFT(u.Id_Ubigeo, 2), u.Descripcion, u.Tipo, u.Id_Ubigeo, 2
            FROM gen_ubigeo u
           WHERE u.Tipo = 'PV'
             AND EXISTS (SELECT 1 FROM gen_ubigeo d
                          WHERE d.Tipo = 'DT' AND d.Cobertura = 1 AND LEFT(d.Id_Ubigeo, 4) = LEFT(u.Id_Ubigeo, 4))
          UNION ALL
          SELECT u.Id_Ubigeo, LEFT(u.Id_Ubigeo, 4), u.Descripcion, u.Tipo, u.Id_Ubigeo, 3
            FROM gen_ubigeo u
           WHERE u.Tipo = 'DT' AND u.Cobertura = 1) n
   ORDER BY Nivel, Descripcion, Id_Linea;
END
//

-- Property id, district, zone, street, owner, property type, habitable flag.
DROP PROCEDURE IF EXISTS gen_listado_predios//
CREATE PROCEDURE gen_listado_predios()
BEGIN
  -- The list's stored rows (gen_predios_listado, kept by
  -- db/procedures/56_busqueda_predios.sql), stored in this order.
  SELECT Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit
    FROM gen_predios_listado
   ORDER BY Id_Predio;
END
//

-- The properties of a district (every property when the district is null):
-- Id_Predio, Calle (street type and name), Numeracion, Zona, Propietario,
-- NomCalle (the street's name alone, for searching), by street name and
-- property. The rows are the search's stored ones (gen_predios_busqueda,
-- kept by db/procedures/56_busqueda_predios.sql), already in that order.
DROP PROCEDURE IF EXISTS gen_listado_predios_x_ubigeo//
CREATE PROCEDURE gen_listado_predios_x_ubigeo(pIdUbigeo VARCHAR(240))
BEGIN
  IF pIdUbigeo IS NULL THEN
    SELECT Id_Predio, Calle, Numeracion, Zona, Propietario, NomCalle
      FROM gen_predios_busqueda FORCE INDEX (PRIMARY)
     ORDER BY NomCalle, Id_Predio;
  ELSE
    SELECT Id_Predio, Calle, Numeracion, Zona, Propietario, NomCalle
      FROM gen_predios_busqueda FORCE INDEX (ix_Ubigeo_Orden)
     WHERE Id_Ubigeo = TRIM(pIdUbigeo)
     ORDER BY NomCalle, Id_Predio;
  END IF;
END
//

DROP PROCEDURE IF EXISTS gen_listado_predios_all//
CREATE PROCEDURE gen_listado_predios_all()
BEGIN
  CALL gen_listado_predios_x_ubigeo(NULL);
END
//

-- One property for the property control: Direccion, Referencia, Tipo_Predio,
-- Id_TConstruccion, Estado_Habitable, Propietario, Id_Propietario.
DROP PROCEDURE IF EXISTS gen_datos_predio//
CREATE PROCEDURE gen_datos_predio(pIdPredio VARCHAR(240))
BEGIN
  SELECT p.Direccion_Completa AS Direccion,
         p.Referencia, p.Tipo_Predio, p.Id_TConstruccion, p.Estado_Habit AS Estado_Habitable,
         p.Propietario, p.Id_Propietario
    FROM gen_vista_predio p
   WHERE p.Id_Predio = TRIM(pIdPredio);
END
//

-- The property card, every value ready to show.
DROP PROCEDURE IF EXISTS gen_datos_total_predio//
CREATE PROCEDURE gen_datos_total_predio(pIdPredio VARCHAR(240))
BEGIN
  SELECT v.Id_Predio, v.Distrito AS Ubigeo, v.TipVia, v.NomVia, v.Num_Princ AS NumOperacion,
         v.TipZona, v.NomZona, v.Sector, v.Tipo_Predio,
         IF(v.Estado_Habit = 1, 'HABITADO', 'DESHABITADO') AS Estado_Habitable,
         IF(p.Piscina = 1, 'SI', 'NO') AS Piscina, IF(p.Pozo = 1, 'SI', 'NO') AS Pozo, p.Num_Pisos,
         IFNULL(ts.Desc_Larga, '') AS Tipo_Suelo, IFNULL(mv.Desc_Larga, '') AS Mat_Vereda,
         v.Propietario AS NomsPropietario, v.Doc_Propietario AS Doc_Identidad
    FROM gen_vista_predio v
    JOIN gen_predios p ON p.Id_Predio = v.Id_Predio
    LEFT JOIN cat_tcomun ts ON ts.Id_Registro = p.Id_TipoSuelo
    LEFT JOIN cat_tcomun mv ON mv.Id_Registro = p.Id_MatVereda
   WHERE v.Id_Predio = TRIM(pIdPredio);
END
//

-- A person's contact means: Tipo (the means), Descripcion, Valor, Id_Registro.
DROP PROCEDURE IF EXISTS gen_contactos_x_clientes//
CREATE PROCEDURE gen_contactos_x_clientes(pIdPersona VARCHAR(240))
BEGIN
  SELECT IFNULL(m.Desc_Larga, '') AS Tipo, c.Descripcion, c.Valor, c.Id_Registro
    FROM atc_contactos c
    LEFT JOIN atc_medconatc_set m ON m.Id_Medio = c.Id_MContac
   WHERE c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = TRIM(pIdPersona)
   ORDER BY Tipo, c.Descripcion;
END
//

-- Installs a meter on a connection, inside the caller's transaction. The
-- meter's row is locked and must still be in the warehouse (state 1), so that
-- two connections saved at once never take one meter; it becomes installed
-- (2), and one unit of its serial leaves the stock: one row of material
-- "000387" that holds at least one, a warehouse of the meter's branch first.
-- A serial without such a row installs all the same.
DROP PROCEDURE IF EXISTS gen_instalar_medidor//
CREATE PROCEDURE gen_instalar_medidor(pIdMedidor CHAR(10))
BEGIN
  DECLARE vEstado INT DEFAULT NULL;
  DECLARE vSerie VARCHAR(30) DEFAULT '';
  DECLARE vSucursal CHAR(3) DEFAULT '';
  DECLARE vFila BIGINT DEFAULT NULL;
  SELECT MAX(Estado), IFNULL(MAX(TRIM(Serie_Fabricante)), ''), IFNULL(MAX(Id_Sucursal_Alm), '')
    INTO vEstado, vSerie, vSucursal
    FROM cat_medidores WHERE Id_Medidor = pIdMedidor FOR UPDATE;
  IF IFNULL(vEstado, -1) <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El medidor seleccionado ya no está disponible';
  END IF;
  UPDATE cat_medidores SET Estado = 2 WHERE Id_Medidor = pIdMedidor;
  IF vSerie <> '' THEN
    BEGIN
      DECLARE CONTINUE HANDLER FOR NOT FOUND SET vFila = NULL;
      SELECT s.Nro_Fila INTO vFila
        FROM alm_stock s
        LEFT JOIN alm_almacenes a ON a.Id_Almacen = s.Id_Almacen
       WHERE s.Codigo = '000387' AND s.CodSerie = vSerie AND s.Cantidad >= 1
       ORDER BY IFNULL(a.Id_Sucursal, '') = vSucursal DESC, s.Id_Almacen, s.Nro_Fila
       LIMIT 1 FOR UPDATE;
    END;
    IF vFila IS NOT NULL THEN
      UPDATE alm_stock SET Cantidad = Cantidad - 1 WHERE Nro_Fila = vFila;
    END IF;
  END IF;
END
//

-- The connections a branch attends: connection id, holder, tariff, use,
-- start of service, then Id_Ubigeo and Id_Predio.
DROP PROCEDURE IF EXISTS gen_suministro_listado_x_sucatencion//
CREATE PROCEDURE gen_suministro_listado_x_sucatencion(pIdSucursal VARCHAR(240))
BEGIN
  SELECT m.Id_Suministro,
         IFNULL(gen_nombre_persona(t.Tipo_Personeria, t.ApePat, t.ApeMat, t.Nombres, t.RazSocial), '') AS Titular,
         IFNULL(f.Desc_Larga, '') AS Tarifa, IFNULL(us.Descripcion, '') AS Uso,
         m.FecInicio_Serv AS Inicio_Servicio, IFNULL(p.Id_Ubigeo, '') AS Id_Ubigeo, m.Id_Predio
    FROM gen_suministros m
    LEFT JOIN gen_personas t ON t.Id_Persona = m.Id_Titular
    LEFT JOIN fac_tarifas f ON f.Id_Tarifa = m.Id_Tarifa
    LEFT JOIN cat_usopredio us ON us.Id_Registro = m.Id_UsoInmueb
    LEFT JOIN gen_predios p ON p.Id_Predio = m.Id_Predio
   WHERE m.Id_SucAtencion = TRIM(pIdSucursal)
   ORDER BY m.Id_Suministro;
END
//

-- One row per branch: Desc_Larga, Cantd (its connections, as text), Id_Sucursal.
DROP PROCEDURE IF EXISTS gen_suministros_x_sucursal//
CREATE PROCEDURE gen_suministros_x_sucursal()
BEGIN
  SELECT s.Desc_Larga, CAST(COUNT(m.Id_Suministro) AS CHAR) AS Cantd, s.Id_Sucursal
    FROM gen_sucursal s
    LEFT JOIN gen_suministros m ON m.Id_SucAtencion = s.Id_Sucursal
   GROUP BY s.Id_Sucursal, s.Desc_Larga
   ORDER BY s.Desc_Larga;
END
//

-- The connections of a branch for searching: Id_Suministro, Tit_Servicio,
-- Propietario, NomManzana, NomVia.
DROP PROCEDURE IF EXISTS gen_listado_suministros_buscar//
CREATE PROCEDURE gen_listado_suministros_buscar(pIdSucursal VARCHAR(240))
BEGIN
  SELECT m.Id_Suministro,
         IFNULL(gen_nombre_persona(t.Tipo_Personeria, t.ApePat, t.ApeMat, t.Nombres, t.RazSocial), '') AS Tit_Servicio,
         IFNULL(p.Propietario, '') AS Propietario,
         IFNULL(p.Manzana, '') AS NomManzana, IFNULL(p.NomVia, '') AS NomVia
    FROM gen_suministros m
    LEFT JOIN gen_personas t ON t.Id_Persona = m.Id_Titular
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = m.Id_Predio
   WHERE m.Id_SucAtencion = TRIM(pIdSucursal)
   ORDER BY m.Id_Suministro;
END
//

-- Supplier id, document short name, number, business name, active flag.
DROP PROCEDURE IF EXISTS gen_proveedor_listado//
CREATE PROCEDURE gen_proveedor_listado()
BEGIN
  SELECT p.Id_Proveedor, IFNULL(d.Desc_Corta, '') AS Doc_Identidad, p.NumDoc, p.RazonSocial, p.Estado
    FROM gen_proveedores p
    LEFT JOIN gen_docident d ON d.Id_DocIdent = p.Id_DocIdent
   ORDER BY p.RazonSocial;
END
//
-- One stored file with its type's extension: Archivo, Extencion; no row when
-- the key is not stored.
DROP PROCEDURE IF EXISTS gen_descargararchivo//
CREATE PROCEDURE gen_descargararchivo(pIdRegistro VARCHAR(10))
BEGIN
  SELECT a.Archivo, TRIM(IFNULL(t.Extencion, '')) AS Extencion
    FROM gen_archivos a
    LEFT JOIN gen_extenc_archivos t ON t.Id_TArchivo = a.Id_TipoArc
   WHERE a.Id_Registro = pIdRegistro
   LIMIT 1;
END
//
DELIMITER ;
